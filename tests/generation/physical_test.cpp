/*
 * Checks how age, height and weight are rolled for a character, and how an extreme weight changes
 * the starting profile. The tests work from tables: a row gives race, gender, options and die
 * faces, and the loop builds a new scripted app, runs one roll function and compares the results.
 * Height and weight share working values: the height in feet and inches decides which weight
 * corrections apply, so the weight tests fill it in by hand where generation needs it rolled
 * first. Rows lie on both sides of the limits, since an error of one inch, pound or die face
 * changes which dice are taken next.
 */
#include "generation/physical.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/codes.h"
#include "scripted_app.h"

namespace kilnmark {
namespace {

using testing::ScriptedApp;

TEST(RollAgeTest, YoungOrOldSumsTheRaceDiceUntilSixteenOrTheChosenAge) {
  // Rounds of race dice are added to a running total until it reaches 16: 5 + 5 + 1 + 1 + 1 + 2 =
  // 15 takes another round of 6 and ends at 21, while a first round of 16 stops. For an NPC one
  // die comes before the age dice and picks young (1) or old (2), so the last row reads old, then
  // 12 + 12 + 8 = 32.
  const struct {
    const char* name;
    Byte race;
    bool isNpc;
    int ageChoice;
    std::vector<int> faces;
    int age;
  } cases[] = {
      {"first 6D6 of 15 rolls again", Human, false, AgeYoung, {5, 5, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1}, 21},
      {"first 6D6 of 16 is the age", Human, false, AgeYoung, {6, 6, 1, 1, 1, 1}, 16},
      {"old Human 6D10 three times", Human, false, AgeOld, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 18},
      {"young Dwarf 9D12 twice", Dwarf, false, AgeYoung, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 18},
      {"young Wood Elf 10D12 once", WoodElf, false, AgeYoung, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12}, 120},
      {"old Halfling 10D12", Halfling, false, AgeOld, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 20},
      {"specific age", Dwarf, false, AgeSpecific, {}, 40},
      {"unknown age choice", Human, false, 0, {}, 0},
      {"NPC young ignores the option", Human, true, AgeSpecific, {1, 3, 3, 3, 3, 3, 3}, 18},
      {"NPC old ignores the option", Halfling, true, AgeSpecific, {2, 12, 12, 1, 1, 1, 1, 1, 1, 1, 1}, 32},
  };
  for (const auto& c : cases) {
    ScriptedApp h;
    h.dice.Push(c.faces);
    h.app.Character.Race = c.race;
    h.app.Character.IsNPC = c.isNpc;
    h.app.Options.AgeChoice = c.ageChoice;
    // Set for every row, so a row that wrongly took the chosen age would show 40.
    h.app.Options.Age = 40;
    RollAge(h.app);
    EXPECT_EQ(h.app.Character.Age, c.age) << c.name;
  }
}

TEST(RollHeightTest, BaseHeightPlusOneD10InchesAndTheShortAndTallMarks) {
  // The base depends on race and gender: a Human male starts at 64 inches, so a 7 gives 71, with
  // no mark, and an 8 gives 72, which is tall. A Dwarf male starts at 52: 54 is short, 55 and 56
  // have no mark, and 57 is tall.
  const struct {
    Byte race;
    Byte gender;
    int inches;  // the 1D10
    const char* height;
    int feet;
    int inchesLeft;
    bool isShort;
    bool isTall;
  } cases[] = {
      {Human, Male, 8, "6'", 6, 0, false, true},           {Human, Male, 1, "5' 5\"", 5, 5, true, false},
      {Human, Male, 5, "5' 9\"", 5, 9, false, false},      {Human, Male, 7, "5' 11\"", 5, 11, false, false},
      {Human, Female, 10, "5' 10\"", 5, 10, false, false}, {WoodElf, Male, 6, "6'", 6, 0, false, true},
      {WoodElf, Female, 1, "5' 5\"", 5, 5, true, false},   {Dwarf, Male, 2, "4' 6\"", 4, 6, true, false},
      {Dwarf, Male, 3, "4' 7\"", 4, 7, false, false},      {Dwarf, Male, 4, "4' 8\"", 4, 8, false, false},
      {Dwarf, Male, 5, "4' 9\"", 4, 9, false, true},       {Dwarf, Female, 10, "5'", 5, 0, false, true},
      {Halfling, Female, 1, "3' 3\"", 3, 3, true, false},  {Halfling, Male, 8, "4'", 4, 0, false, true},
  };
  for (const auto& c : cases) {
    ScriptedApp h;
    h.dice.Push({c.inches});
    h.app.Character.Race = c.race;
    h.app.Character.Gender = c.gender;
    RollHeight(h.app);
    EXPECT_EQ(h.app.Character.Height, c.height);
    EXPECT_EQ(h.app.Working.HeightFeet, c.feet) << c.height;
    EXPECT_EQ(h.app.Working.HeightInches, c.inchesLeft) << c.height;
    EXPECT_EQ(h.app.Working.IsShort, c.isShort) << c.height;
    EXPECT_EQ(h.app.Working.IsTall, c.isTall) << c.height;
  }
}

TEST(RollWeightTest, NothingWithoutWeightGeneration) {
  ScriptedApp h;
  h.app.Character.Race = Human;
  h.app.Options.WeightGen = false;
  h.app.Options.WeightMods = true;
  // Leftovers as if from an earlier character. With weight generation off they must go back to 0
  // pounds and build 3, even though the modifiers are switched on.
  h.app.Working.WeightPounds = 180;
  h.app.Working.Build = 5;
  const Profile before = h.app.Character.StarterProfile;
  RollWeight(h.app);
  EXPECT_EQ(h.app.Character.Weight, "");
  EXPECT_EQ(h.app.Working.WeightPounds, 0);
  EXPECT_EQ(h.app.Working.Build, 3);
  EXPECT_EQ(h.app.Character.StarterProfile, before);
}

// One row of the weight table. The faces differ in number from row to row, because a correction or
// a profile modifier takes dice only when it applies.
struct WeightCase {
  const char* name;
  Byte race;
  Byte gender;
  int totalInches;
  bool isNpc;
  bool weightMods;
  std::vector<int> faces;  // build 1D6, weight 1D100, then the corrections and the modifier 1D6
  int build;
  int pounds;
  int m, t, i;  // the profile after the step; it starts at M 4, T 3, I 30
};

TEST(RollWeightTest, BuildTableCorrectionsAndTheModifiersOfHeavyAndLightCharacters) {
  // Corrections start from the table weight, 155 for an average Human male: at 63 inches 10 + 10
  // come off, giving 135, and at 78 inches 1 + 2 are added, giving 158. A female Human first rolls
  // a die: on a 2 she loses one further die, 155 - 7 = 148, and on a 1 she loses two, 155 - 7 - 3
  // = 145. The same build die can mean different builds by race: a 1 is build 1 for a Human but 2
  // for a Dwarf.
  const WeightCase cases[] = {
      {"average", Human, Male, 70, false, true, {3, 50}, 3, 155, 4, 3, 30},
      {"build 1 clamps the shifted roll at 1", Human, Male, 70, false, false, {1, 15}, 1, 105, 4, 3, 30},
      {"build 5 clamps the shifted roll at 100", Human, Male, 70, false, false, {6, 90}, 5, 220, 4, 3, 30},
      {"build 2 of a Wood Elf", WoodElf, Male, 70, false, true, {2, 60}, 2, 120, 4, 3, 30},
      {"short Human loses 2D10", Human, Male, 63, false, true, {3, 50, 10, 10}, 3, 135, 4, 3, 30},
      {"Human of 64 loses 1D20", Human, Male, 64, false, true, {3, 50, 20}, 3, 135, 4, 3, 30},
      {"tall Human gains 2D10", Human, Male, 78, false, true, {3, 50, 1, 2}, 3, 158, 4, 3, 30},
      {"Dwarf of 4 feet 9 keeps the weight", Dwarf, Male, 57, false, true, {1, 50}, 2, 135, 4, 3, 30},
      {"Dwarf of 4 feet 10 keeps the weight", Dwarf, Male, 58, false, true, {1, 50}, 2, 135, 4, 3, 30},
      {"Dwarf of 4 feet 11 gains 2D10", Dwarf, Male, 59, false, true, {1, 50, 5, 5}, 2, 145, 4, 3, 30},
      {"female Human", Human, Female, 70, false, true, {3, 50, 2, 7}, 3, 148, 4, 3, 30},
      {"female Human rolling 1 loses 2D10", Human, Female, 70, false, true, {3, 50, 1, 7, 3}, 3, 145, 4, 3, 30},
      {"female Wood Elf rolls but keeps", WoodElf, Female, 70, false, true, {4, 50, 1}, 3, 120, 4, 3, 30},
      {"female Halfling may gain", Halfling, Female, 44, false, true, {3, 50, 6, 4}, 3, 104, 4, 3, 30},
      {"heavy at the mark", Human, Male, 70, false, true, {3, 96, 1}, 3, 200, 4, 4, 30},
      {"heavy, I floored at the minimum", Human, Male, 70, false, true, {3, 96, 3}, 3, 200, 4, 4, 22},
      {"heavy, M lowered", Human, Male, 70, false, true, {3, 96, 5}, 3, 200, 3, 4, 22},
      {"light at the mark", Human, Male, 70, false, true, {3, 4, 2}, 3, 115, 4, 2, 30},
      {"light, I and M raised", Human, Male, 70, false, true, {3, 4, 6}, 3, 115, 5, 2, 40},
      {"heavy without WeightMods keeps the profile", Human, Male, 70, false, false, {3, 96}, 3, 200, 4, 3, 30},
      {"random NPC always applies the modifiers", Human, Male, 70, true, false, {3, 96, 2}, 3, 200, 4, 4, 30},
  };
  for (const WeightCase& c : cases) {
    ScriptedApp h;
    h.dice.Push(c.faces);
    TCharacter& character = h.app.Character;
    character.Race = c.race;
    character.Gender = c.gender;
    character.IsNPC = c.isNpc;
    character.StarterProfile[M] = 4;
    character.StarterProfile[T] = 3;
    character.StarterProfile[I] = 30;
    // The NPC row runs with weight generation and modifiers both off, so its weight and its raised
    // T show that an NPC ignores both options.
    h.app.Options.WeightGen = !c.isNpc;
    h.app.Options.WeightMods = c.weightMods;
    // RollWeight reads the height as feet and inches, so the total is split: 63 becomes 5 and 3.
    h.app.Working.HeightFeet = c.totalInches / 12;
    h.app.Working.HeightInches = c.totalInches % 12;
    RollWeight(h.app);
    EXPECT_EQ(h.app.Working.Build, c.build) << c.name;
    EXPECT_EQ(h.app.Working.WeightPounds, c.pounds) << c.name;
    EXPECT_EQ(character.Weight, WeightText(c.pounds)) << c.name;
    EXPECT_EQ(character.StarterProfile[M], c.m) << c.name;
    EXPECT_EQ(character.StarterProfile[T], c.t) << c.name;
    EXPECT_EQ(character.StarterProfile[I], c.i) << c.name;
    // The weight step changes the profile without setting any of its modified flags.
    EXPECT_EQ(character.ProfileModified, (std::array<bool, ProfileSize>{})) << c.name;
  }
}

TEST(RollWeightTest, FlooredDropsDoNotGoBelowTheRacialMinimum) {
  // A drop stops at the racial minimum instead of being skipped: I 25 - 10 = 15 becomes 22. The
  // other effects of the same roll still apply, so the Human who keeps M 3 goes from T 3 to 4 and
  // from I 40 to 30.
  const struct {
    const char* name;
    Byte race;
    int faces[3];
    int m, t, i;  // before
    int mAfter, tAfter, iAfter;
  } cases[] = {
      // Human minimums: M 3, T 2, I 22.
      {"heavy Human with I 25 ends at 22, not 15", Human, {3, 96, 3}, 4, 3, 25, 4, 4, 22},
      {"heavy Human at the M minimum keeps M", Human, {3, 96, 5}, 3, 3, 40, 3, 4, 30},
      {"light Human at the T minimum keeps T", Human, {3, 4, 1}, 4, 2, 30, 4, 2, 30},
      // Halfling minimums: T 1; light at or below 80.
      {"light Halfling with T 1 keeps T 1", Halfling, {3, 4, 1}, 3, 1, 45, 3, 1, 45},
      {"light Halfling with T 2 drops to 1", Halfling, {3, 4, 3}, 3, 2, 45, 3, 1, 55},
  };
  for (const auto& c : cases) {
    // The weight options are not set here, so the expected changes rely on the scripted app
    // starting with generation and modifiers on.
    ScriptedApp h;
    h.dice.Push({c.faces[0], c.faces[1], c.faces[2]});
    TCharacter& character = h.app.Character;
    character.Race = c.race;
    character.Gender = Male;
    character.StarterProfile[M] = c.m;
    character.StarterProfile[T] = c.t;
    character.StarterProfile[I] = c.i;
    // A height that needs no correction.
    h.app.Working.HeightFeet = c.race == Human ? 5 : 3;
    // That is 70 inches for the Human and 44 for the Halfling. Both are male, so no gender die
    // comes between the weight and the modifier.
    h.app.Working.HeightInches = c.race == Human ? 10 : 8;
    RollWeight(h.app);
    EXPECT_EQ(character.StarterProfile[M], c.mAfter) << c.name;
    EXPECT_EQ(character.StarterProfile[T], c.tAfter) << c.name;
    EXPECT_EQ(character.StarterProfile[I], c.iAfter) << c.name;
  }
}

TEST(HeightTextTest, LeavesOutAnInchesPartOfZero) {
  EXPECT_EQ(HeightText(5, 7), "5' 7\"");
  EXPECT_EQ(HeightText(6, 0), "6'");
  EXPECT_EQ(WeightText(150), "150lbs");
}

}  // namespace
}  // namespace kilnmark
