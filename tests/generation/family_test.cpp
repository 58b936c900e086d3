/*
 * Checks the dice-driven rules for a character's relatives: how many there are, their sex, age and
 * name, and which parents are still alive. The tests load die faces into scripted dice, run a roll
 * function and compare the relatives it wrote to the character. Faces are used up in order, so
 * each list also pins the sequence of rolls: adding, dropping or moving a roll changes the meaning
 * of the faces after it. The chance and modifier functions need no dice and are checked by race
 * and age alone. The last test generates many NPCs from seeded dice and checks what must hold
 * whatever is rolled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accepting_prompts.h"
#include "generation/driver.h"
#include "generation/family.h"
#include "model/codes.h"
#include "scripted_app.h"
#include "scripted_dice.h"

namespace kilnmark {
namespace {

using testing::AcceptingPrompts;
using testing::ScriptedApp;
using testing::ScriptedDice;

TEST(FamilySize, FollowsTheRaceRule) {
  struct Case {
    const char* label;
    Byte race;
    std::vector<int> rolls;
    int expected;
  };
  // A Human gets 1D6 - 1, but a 6 rolls again: 6 then 1 gives 4 and 6 then 6 gives 9, the sum less
  // 3. A Halfling sums two dice less 2, and a 4 on either one adds a further die, less 1: 4, 2, 1
  // makes 7 - 3 = 4, and four 4s make 16 - 4 = 12.
  const std::vector<Case> cases = {
      {"Human 1", Human, {1}, 0},
      {"Human 5", Human, {5}, 4},
      {"Human 6 then 1", Human, {6, 1}, 4},
      {"Human 6 then 6", Human, {6, 6}, 9},
      {"Wood Elf", WoodElf, {6}, 5},
      {"Dwarf", Dwarf, {1}, 0},
      {"Dwarf top", Dwarf, {4}, 3},
      {"Halfling neither 4", Halfling, {3, 3}, 4},
      {"Halfling lowest", Halfling, {1, 1}, 0},
      {"Halfling only a is 4", Halfling, {4, 2, 1}, 4},
      {"Halfling only b is 4", Halfling, {3, 4, 4}, 8},
      {"Halfling both 4", Halfling, {4, 4, 1, 1}, 6},
      {"Halfling both 4, top", Halfling, {4, 4, 4, 4}, 12},
      {"unknown race", NoRace, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedDice dice;
    dice.Push(c.rolls);
    EXPECT_EQ(RollFamilySize(dice, c.race, "Siblings"), c.expected);
  }
}

// Character setup shared by the fixture below and by table tests that need a fresh character for
// each case. The birthplace matters because it decides which forename table the name dice are read
// against.
struct FamilyRig : ScriptedApp {
  FamilyRig() {
    ResetCharacter(app.Character);
    app.Character.Birthplace = 1;  // Altdorf: Empire forenames on 1D1000
  }
  void Make(Byte race, Byte gender, int age) {
    app.Character.Race = race;
    app.Character.Gender = gender;
    app.Character.Age = age;
  }
  // Shorthand for the character inside app. The base class is built first, so the reference binds
  // to a live object.
  TCharacter& c = app.Character;
};

// GoogleTest builds a new fixture for each TEST_F, so those tests start from a reset character.
// Table tests written with TEST can build a FamilyRig inside their loop instead.
class FamilyTest : public ::testing::Test, public FamilyRig {};

TEST_F(FamilyTest, SiblingsAreYoungerOrOlderByTheRaceGap) {
  // The first 3 gives 3 - 1 = 2 siblings. Each then takes a sex die (1 male, 2 female), a
  // direction die (1 younger, 2 older), three gap dice less 3, and a name die: 4 + 4 + 4 - 3 = 9
  // makes the sister 16 - 9 = 7.
  Make(Human, Male, 16);
  // 2 siblings: a younger sister 9 years apart, an older brother 0 years apart (a twin).
  dice.Push({3, 2, 1, 4, 4, 4, 1000, 1, 2, 1, 1, 1, 481});
  RollSiblings(app);
  EXPECT_EQ(c.Siblings[0].Sex, Female);
  EXPECT_EQ(c.Siblings[0].Age, 7);
  EXPECT_EQ(c.Siblings[0].Name, "Mina");
  EXPECT_EQ(c.Siblings[1].Sex, Male);
  EXPECT_EQ(c.Siblings[1].Age, 16);
  EXPECT_EQ(c.Siblings[1].Name, "Hans");
  // NoSex marks an unused slot, so a stray third sibling would show up here.
  EXPECT_EQ(c.Siblings[2].Sex, NoSex);
}

TEST_F(FamilyTest, ASiblingIsAtLeastOneYearOld) {
  Make(WoodElf, Female, 16);
  // One younger sibling, gap 3D10 = 25; Wood Elf names take no sex.
  dice.Push({2, 1, 1, 10, 10, 5, 13, 13});
  RollSiblings(app);
  // 16 - 25 = -9, which is raised to 1.
  EXPECT_EQ(c.Siblings[0].Age, 1);
  EXPECT_EQ(c.Siblings[0].Name, "Ca(l)ane");
}

TEST(FamilySiblings, TheLargestFamiliesOfHumansAndHalflings) {
  struct Case {
    const char* name;
    Byte race, gender;
    int age;
    std::vector<int> sizeRolls;
    std::vector<int> siblingRolls;  // the same for every sibling
    int count;
    Byte sex;
    int siblingAge;
    std::string siblingName;
  };
  // A Human gap is three dice less 3, so three 1s give 0. A Halfling gap is two dice less 2: 6 + 6
  // - 2 = 10, and 30 + 10 = 40.
  const Case cases[] = {
      {"nine Human brothers, older by 0", Human, Female, 20, {6, 6}, {1, 2, 1, 1, 1, 1}, 9, Male, 20, "Adam"},
      {"twelve Halfling sisters, older by 10, fill every slot",
       Halfling,
       Male,
       30,
       {4, 4, 4, 4},
       {2, 2, 6, 6, 85},
       12,
       Female,
       40,
       "Willa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FamilyRig rig;
    rig.Make(c.race, c.gender, c.age);
    const TCharacter& character = rig.c;
    rig.dice.Push(c.sizeRolls);
    for (int k = 0; k < c.count; ++k) rig.dice.Push(c.siblingRolls);
    RollSiblings(rig.app);
    for (int k = 0; k < c.count; ++k) {
      EXPECT_EQ(character.Siblings[k].Sex, c.sex) << k;
      EXPECT_EQ(character.Siblings[k].Age, c.siblingAge) << k;
      EXPECT_EQ(character.Siblings[k].Name, c.siblingName) << k;
    }
    // Slots past the last sibling must stay empty. When the family fills the list, this loop does
    // not run.
    for (std::size_t k = static_cast<std::size_t>(c.count); k < character.Siblings.size(); ++k)
      EXPECT_EQ(character.Siblings[k].Sex, NoSex) << k;
  }
}

TEST_F(FamilyTest, AnUnknownRaceHasNoSiblings) {
  Make(NoRace, Male, 20);
  RollSiblings(app);
  EXPECT_EQ(c.Siblings[0].Sex, NoSex);
}

TEST(ParentDeathModifier, GrowsWithAgeByRace) {
  struct Case {
    Byte race;
    int age;
    int expected;
  };
  // The pairs sit on the edges of the steps. A Human gets 10 more for each ten years from 30 on,
  // so 39 still gives 10, 45 gives 20 and 90 gives 70. A Wood Elf gains 20 at 180 and again at
  // 200, a Dwarf 10 at 140 and again at 160.
  const std::vector<Case> cases = {
      {Human, 29, 0},     {Human, 30, 10},    {Human, 39, 10},    {Human, 45, 20},    {Human, 90, 70},
      {WoodElf, 179, 0},  {WoodElf, 180, 20}, {WoodElf, 199, 20}, {WoodElf, 200, 40}, {Dwarf, 139, 0},
      {Dwarf, 140, 10},   {Dwarf, 159, 10},   {Dwarf, 160, 20},   {Dwarf, 179, 20},   {Halfling, 59, 0},
      {Halfling, 60, 10}, {Halfling, 70, 20}, {NoRace, 500, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParentDeathModifier(c.race, c.age), c.expected) << int(c.race) << " " << c.age;
}

TEST_F(FamilyTest, SurvivalBandsDecideWhichParentLives) {
  struct Case {
    int roll;
    bool motherAlive;
    bool fatherAlive;
  };
  // 1 to 25 leaves both parents alive, 26 to 45 the mother, 46 to 60 the father, and 61 to 100
  // neither. At age 20 the Human death modifier is 0, so the faces count as rolled.
  const std::vector<Case> cases = {{1, true, true},   {25, true, true},  {26, true, false},  {45, true, false},
                                   {46, false, true}, {60, false, true}, {61, false, false}, {100, false, false}};
  // The loop variable is s because c is the fixture's character here and would be hidden by a loop
  // variable of that name.
  for (const Case& s : cases) {
    SCOPED_TRACE(s.roll);
    Make(Human, Male, 20);
    // Survival, then the mother's gap and name, then the father's.
    dice.Push({s.roll, 2, 1000, 5, 1});
    RollParents(app);
    // The Human gap is 1D6 + 15: a 2 makes the mother 20 + 17 = 37 and a 5 makes the father 20 +
    // 20 = 40. Age 0 stands for a dead parent.
    EXPECT_EQ(c.Mother.Age, s.motherAlive ? 37 : 0);
    EXPECT_EQ(c.Father.Age, s.fatherAlive ? 40 : 0);
    // A dead parent keeps the forename rolled for it.
    EXPECT_EQ(c.Mother.Name, "Mina");
    EXPECT_EQ(c.Father.Name, "Adam");
    EXPECT_EQ(c.Mother.Sex, Female);
    EXPECT_EQ(c.Father.Sex, Male);
  }
}

TEST(FamilyParents, TheDeathModifierAddsToTheSurvivalRollUpTo100) {
  struct Case {
    const char* name;
    int age;
    std::vector<int> rolls;  // survival, then the mother's gap and name, then the father's
    int motherAge, fatherAge;
  };
  // Age 45 adds 20, so rolls of 40 and 41 land on either side of the edge between 60 and 61. The
  // surviving father is 45 + 1 + 15 = 61.
  const Case cases[] = {
      {"41 + 20 = 61: both dead", 45, {41, 1, 1, 1, 1}, 0, 0},
      {"40 + 20 = 60: the father lives", 45, {40, 1, 1, 1, 1}, 0, 61},
      {"100 + 70 is capped at 100: both dead", 90, {100, 6, 1, 6, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FamilyRig rig;
    rig.Make(Human, Male, c.age);
    rig.dice.Push(c.rolls);
    RollParents(rig.app);
    const TCharacter& character = rig.c;
    EXPECT_EQ(character.Mother.Age, c.motherAge);
    EXPECT_EQ(character.Father.Age, c.fatherAge);
    EXPECT_FALSE(character.Mother.Name.empty());
  }
}

TEST_F(FamilyTest, ParentsAreCountedFromTheOldestOfCharacterAndSiblings) {
  Make(Dwarf, Female, 40);
  // The base is the brother of 52, not the character's own 40, so that the parents come out older
  // than all their children. The Dwarf gap is 2D10 + 40: 1 + 1 + 40 = 42 for the mother and 10 +
  // 10 + 40 = 60 for the father.
  c.Siblings[0] = TRelation{Male, "Grom", 35};
  c.Siblings[1] = TRelation{Male, "Gotrek", 52};
  dice.Push({1, 1, 1, 1000, 10, 10, 1000});
  RollParents(app);
  EXPECT_EQ(c.Mother.Age, 52 + 42);
  EXPECT_EQ(c.Mother.Name, "Zylra");
  EXPECT_EQ(c.Father.Age, 52 + 60);
  EXPECT_EQ(c.Father.Name, "Zamnil");
}

TEST(FamilyChances, BandsIncludeBothEndsAndAreZeroOutside) {
  struct Case {
    Byte race;
    int age;
    int spouse;
    int children;
  };
  // Rows sit on both sides of the band edges: a Human of 20 still has 30 and 25, at 21 this jumps
  // to 60 and 55, and at 91 it drops to 0. The two chances need not change at the same age: a Wood
  // Elf has 90 for a spouse at both 125 and 135, but 55 and then 60 for children.
  const std::vector<Case> cases = {
      {Human, 15, 0, 0},      {Human, 16, 30, 25},    {Human, 20, 30, 25},     {Human, 21, 60, 55},
      {Human, 45, 65, 80},    {Human, 90, 5, 20},     {Human, 91, 0, 0},       {WoodElf, 50, 0, 0},
      {WoodElf, 51, 10, 5},   {WoodElf, 125, 90, 55}, {WoodElf, 135, 90, 60},  {WoodElf, 190, 95, 85},
      {WoodElf, 205, 55, 95}, {WoodElf, 999, 30, 95}, {WoodElf, 1000, 0, 0},   {Dwarf, 60, 0, 0},
      {Dwarf, 61, 10, 5},     {Dwarf, 175, 60, 70},   {Dwarf, 195, 5, 35},     {Dwarf, 201, 0, 0},
      {Halfling, 30, 0, 0},   {Halfling, 31, 20, 15}, {Halfling, 100, 80, 80}, {Halfling, 85, 80, 75},
      {Halfling, 160, 5, 25}, {Halfling, 161, 0, 0},  {NoRace, 40, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "race " << int(c.race) << " age " << c.age);
    EXPECT_EQ(SpouseChance(c.race, c.age), c.spouse);
    EXPECT_EQ(ChildrenChance(c.race, c.age), c.children);
  }
}

TEST_F(FamilyTest, ASpouseChanceOf30FailsOn30) {
  Make(Human, Male, 16);
  // A roll succeeds when it is below the chance, so 30 fails against 30. The 100 is the children
  // roll, which is made even without a spouse.
  dice.Push({30, 100});
  RollSpouseAndChildren(app);
  EXPECT_EQ(c.Spouse.Sex, NoSex);
  EXPECT_EQ(c.Spouse.Age, 0);

  // After the successful 29 come younger (1), a gap of 3 and the name: 16 - 3 = 13, with no
  // minimum of 16 applied. No die is taken for the spouse's sex, which is the opposite of the
  // character's.
  dice.Push({29, 1, 3, 1000, 100});
  RollSpouseAndChildren(app);
  EXPECT_EQ(c.Spouse.Sex, Female);
  EXPECT_EQ(c.Spouse.Age, 13);
  EXPECT_EQ(c.Spouse.Name, "Mina");
}

TEST_F(FamilyTest, AWifeGetsAHusband) {
  // At 61 a Dwarf has a chance of 10 for a spouse and 5 for children, so the 9 succeeds and the
  // 100 fails.
  Make(Dwarf, Female, 61);
  dice.Push({9, 2, 5, 5, 338, 100});  // spouse older by 2D10 = 10, no children
  RollSpouseAndChildren(app);
  EXPECT_EQ(c.Spouse.Sex, Male);
  EXPECT_EQ(c.Spouse.Age, 71);
  EXPECT_EQ(c.Spouse.Name, "Gotrek");
}

TEST_F(FamilyTest, TheFirstChildIsMeasuredFromTheElderOfCharacterAndSpouse) {
  Make(Human, Male, 20);
  // Spouse 4 years older (24); one daughter, parental gap 1D6 + 15 = 21.
  dice.Push({1, 2, 4, 1000, 1, 2, 2, 6, 1000});
  RollSpouseAndChildren(app);
  EXPECT_EQ(c.Spouse.Age, 24);
  EXPECT_EQ(c.Children[0].Sex, Female);
  // 24 - 21 = 3. Counting from the character's 20 would give -1, raised to 1, so this value tells
  // the two bases apart.
  EXPECT_EQ(c.Children[0].Age, 3);
  EXPECT_EQ(c.Children[0].Name, "Mina");
  EXPECT_EQ(c.Children[1].Sex, NoSex);
}

TEST_F(FamilyTest, AChildIsAtLeastOneYearOld) {
  Make(Human, Male, 20);
  // Spouse 3 years younger (17): the first child is 20 - 21, raised to 1.
  dice.Push({1, 1, 3, 1000, 1, 2, 1, 6, 1});
  RollSpouseAndChildren(app);
  EXPECT_EQ(c.Spouse.Age, 17);
  EXPECT_EQ(c.Children[0].Age, 1);
}

TEST_F(FamilyTest, LaterChildrenAreMeasuredFromTheFirstAndNeedNoSpouse) {
  Make(Human, Female, 40);
  dice.Push({99, 1, 4});  // no spouse; children; three of them
  dice.Push({1, 1, 1000});  // first: 40 - 16 = 24
  // Later children take a sex die, three gap dice less 3 and a name die. Unlike siblings they take
  // no direction die: the gap comes off the first child's age, here 4 + 4 + 4 - 3 = 9.
  dice.Push({2, 4, 4, 4, 1});  // second: 24 - 9 = 15
  dice.Push({1, 1, 1, 1, 1});  // third: 24 - 0 = 24, from the first, not the second
  RollSpouseAndChildren(app);
  EXPECT_EQ(c.Spouse.Sex, NoSex);
  EXPECT_EQ(c.Children[0].Age, 24);
  EXPECT_EQ(c.Children[1].Age, 15);
  EXPECT_EQ(c.Children[1].Sex, Female);
  EXPECT_EQ(c.Children[2].Age, 24);
  EXPECT_EQ(c.Children[2].Name, "Adam");
  EXPECT_EQ(c.Children[3].Sex, NoSex);
}

TEST_F(FamilyTest, TooYoungForSpouseOrChildrenStillRollsBoth) {
  Make(Dwarf, Male, 60);
  // Both chances are 0 at this age, and even a 1 is not below 0. The two dice are taken all the
  // same.
  dice.Push({1, 1});
  RollSpouseAndChildren(app);
  EXPECT_EQ(c.Spouse.Sex, NoSex);
  EXPECT_EQ(c.Children[0].Sex, NoSex);
}

TEST(FamilyInGeneration, EveryRandomNpcHasANamedFamily) {
  RandomDice dice(5150);
  AcceptingPrompts prompts;
  AppState app(dice, prompts);
  int withSiblings = 0, withSpouse = 0, withChildren = 0, withDeadParent = 0;
  for (int npc = 0; npc < 500; ++npc) {
    GenerateRandomNpc(app);
    const TCharacter& c = app.Character;
    SCOPED_TRACE(::testing::Message() << "NPC " << npc << " " << c.Name);
    EXPECT_FALSE(c.Name.empty());
    EXPECT_FALSE(c.Mother.Name.empty());
    EXPECT_FALSE(c.Father.Name.empty());
    EXPECT_GE(c.Mother.Age, 0);
    EXPECT_GE(c.Father.Age, 0);
    // The assignment binds last, so the whole condition adds 0 or 1 and an NPC with two dead
    // parents counts once.
    withDeadParent += c.Mother.Age == 0 || c.Father.Age == 0;
    if (c.Spouse.Sex != NoSex) {
      ++withSpouse;
      EXPECT_NE(c.Spouse.Sex, c.Gender);
      EXPECT_GT(c.Spouse.Age, 0);
      EXPECT_FALSE(c.Spouse.Name.empty());
    }
    // Both lists must have the same type for this braced list of pointers to compile.
    for (const auto* relatives : {&c.Siblings, &c.Children}) {
      for (const TRelation& relative : *relatives) {
        if (relative.Sex == NoSex) continue;
        EXPECT_GE(relative.Age, 1);
        EXPECT_FALSE(relative.Name.empty());
      }
    }
    withSiblings += c.Siblings[0].Sex != NoSex;
    withChildren += c.Children[0].Sex != NoSex;
  }
  // These lower bounds make sure that the conditional checks above really ran on a fair number of
  // characters.
  EXPECT_GT(withSiblings, 100);
  EXPECT_GT(withSpouse, 50);
  EXPECT_GT(withChildren, 50);
  EXPECT_GT(withDeadParent, 20);
}

}  // namespace
}  // namespace kilnmark
