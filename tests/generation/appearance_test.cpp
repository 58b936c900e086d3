/*
 * Feeds fixed die faces to the hair, eye and distinguishing characteristic rolls and checks what
 * they leave behind. A case sets race, birthplace or profile on a ScriptedApp, pushes faces in the
 * order the roll will ask for them, runs the roll and compares the result. The rolls share state
 * through the app: Character holds the texts and the profile, while Working holds build, height
 * and weight as plain values. Other tests scan the colour and characteristic tables directly,
 * without dice, for rules that must hold in every row.
 */
#include "generation/appearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "scripted_app.h"

namespace kilnmark {
namespace {

using testing::ScriptedApp;

// In the realms that have a replacement, the first face is the ordinary 1D100 roll, which is then
// dropped for a second roll with the realm's own dice. A Dwarf at 149 rolls 100, which would be
// Jet Black, but the 3D20 that follow total 3 and give White. A case with a single face shows that
// this race and birthplace keep the ordinary roll.
TEST(HairAndEyesTest, HumansAndDwarvesOfSomeRealmsRollAReplacement) {
  const struct {
    Byte race;
    Byte birthplace;
    std::vector<int> hairFaces;
    const char* hair;
    std::vector<int> eyeFaces;
    const char* eyes;
  } cases[] = {
      {Human, 1, {1}, "White", {100}, "Purple"},
      {Human, 1, {100}, "Black", {40}, "Green"},
      {Human, 142, {99, 20, 20, 20}, "Red", {99, 20, 20, 20}, "Light Brown"},  // Norsca: 3D20
      {Human, 142, {50, 1, 1, 1}, "White", {50, 1, 1, 1}, "Pale Grey"},
      {Human, 135, {1, 1, 1, 1}, "Mid Brown", {1, 1, 1, 1}, "Mid Brown"},  // Tilea: 3D10+70
      {Human, 132, {1, 10, 10, 10}, "Black", {1, 10, 10, 10}, "Purple"},  // Estalia
      {Human, 143, {1, 1}, "Sienna", {1, 1, 1, 1}, "Mid Brown"},  // Araby: 1D6+94 hair, 3D10+70 eyes
      {Human, 143, {1, 6}, "Black", {1, 6, 5, 5}, "Dark Brown"},
      {Dwarf, 149, {100, 1, 1, 1}, "White", {100, 1, 1, 1}, "Pale Grey"},  // Norsca: 3D20
      {Dwarf, 135, {100}, "Jet Black", {100}, "Purple"},
      {Dwarf, 154, {55}, "Copper", {25}, "Hazel"},
      {WoodElf, 142, {100}, "Black", {90}, "Blue-purple"},
      {Halfling, 142, {100}, "Jet Black", {6}, "Blue"},
  };
  for (const auto& c : cases) {
    ScriptedApp h;
    h.app.Character.Race = c.race;
    h.app.Character.Birthplace = c.birthplace;
    h.dice.Push(c.hairFaces);
    RollHair(h.app);
    // The eyes get faces of their own because they make their own replacement roll: in Araby {1,
    // 6} gives hair 6+94 = 100, while {1, 6, 5, 5} gives eyes 16+70 = 86.
    h.dice.Push(c.eyeFaces);
    RollEyes(h.app);
    EXPECT_EQ(h.app.Character.Hair, c.hair) << "race " << int(c.race) << " at " << int(c.birthplace);
    EXPECT_EQ(h.app.Character.Eyes, c.eyes) << "race " << int(c.race) << " at " << int(c.birthplace);
  }
}

// Every roll gives a colour, and the window's boxes suggest every colour the tables can give.
TEST(HairAndEyesTest, EveryRollOfEveryRaceHasASuggestedColour) {
  const auto suggested = [](std::span<const char* const> suggestions, std::string_view colour) {
    // Comparing a const char* with a string_view compares the characters, not the addresses, so
    // the two tables need not share their literals.
    return std::find(suggestions.begin(), suggestions.end(), colour) != suggestions.end();
  };
  for (Byte race = 0; race < RaceCount; ++race) {
    for (int roll = 1; roll <= 100; ++roll) {
      EXPECT_TRUE(suggested(HairSuggestions(), HairColour(race, roll))) << int(race) << " " << roll;
      EXPECT_TRUE(suggested(EyeSuggestions(), EyeColour(race, roll))) << int(race) << " " << roll;
    }
  }
  // Fixed points that a scan for mere membership would miss: a colour can be a valid suggestion
  // and still stand on the wrong roll. For Wood Elf eyes, 90 gives Blue-purple in the cases above,
  // so 91 is the first roll of the next colour.
  EXPECT_EQ(HairColour(Human, 5), "White");
  EXPECT_EQ(HairColour(Human, 6), "White");
  EXPECT_EQ(HairColour(Human, 11), "Silver");
  EXPECT_EQ(EyeColour(WoodElf, 91), "Silver-green");
}

// The bands' coverage of 1 to 100 is checked with every other band table.
TEST(DistinguishingTableTest, BandsAreInCodeOrder) {
  // The row at position n must have Id n, counting from 0. A row added in the middle of the table
  // therefore needs its code added at the same place.
  int index = 0;
  for (const Band<DistinguishingRow>& band : DistinguishingTable()) {
    EXPECT_EQ(static_cast<int>(band.Value.Id), index++) << band.Value.Text;
  }
}

// Every pair of characteristics that cannot go together rules each other out, whichever comes first.
TEST(DistinguishingTableTest, ExclusionsAreMutual) {
  for (const Band<DistinguishingRow>& band : DistinguishingTable()) {
    const DistinguishingRow& row = band.Value;
    // A row must not list itself in ExcludedBy. That a row is taken only once is a separate rule,
    // tested below with faces 1 and 2.
    EXPECT_EQ(row.ExcludedBy & FeatureBit(row.Id), 0u) << row.Text;
    // The inner loop runs over the whole table again, so both orders of a pair are compared. A
    // one-sided exclusion would make the outcome depend on which of the two was rolled first.
    for (const Band<DistinguishingRow>& otherBand : DistinguishingTable()) {
      const DistinguishingRow& other = otherBand.Value;
      const bool rowExcludesOther = (row.ExcludedBy & FeatureBit(other.Id)) != 0;
      const bool otherExcludesRow = (other.ExcludedBy & FeatureBit(row.Id)) != 0;
      EXPECT_EQ(rowExcludesOther, otherExcludesRow) << row.Text << " / " << other.Text;
    }
  }
}

// One scripted run: the state the exclusions look at, the faces to roll and the texts expected in
// the order they are taken.
struct FeatureCase {
  const char* name;
  Byte gender;
  // Build can rule rows out before anything is taken: 2 refuses huge frame, big belly and barrel
  // chest, and 4 refuses very skinny. The cases use 3 where build should not interfere.
  int build;
  bool isShort;
  bool isTall;
  std::vector<int> faces;  // 1D6 for the count, then the 1D100 attempts
  std::vector<std::string> descriptions;
};

// Collects the filled description slots in order and skips the empty ones, so a case lists just
// the texts it expects and not the unused slots.
std::vector<std::string> Descriptions(const TCharacter& character) {
  std::vector<std::string> taken;
  for (const std::string& text : character.Description) {
    if (!text.empty()) taken.push_back(text);
  }
  return taken;
}

// The count die gives its face less two, and nothing for 1 or 2: 3 asks for one characteristic, 4
// for two, 6 for four. A refused row uses up its 1D100 face but not a place in the count. With {4,
// 1, 2, 3}, face 1 takes Large nose, face 2 lands on the same row and is refused, and face 3 fills
// the second place with Flat nose.
TEST(DistinguishingCharacteristicsTest, RowsThatAreTakenOrRuledOutAreRolledAgain) {
  const FeatureCase cases[] = {
      {"1 on the count gives none", Male, 3, false, false, {1}, {}},
      {"2 on the count gives none", Male, 3, false, false, {2}, {}},
      {"a row is taken once", Male, 3, false, false, {4, 1, 2, 3}, {"Large nose", "Flat nose"}},
      {"four characteristics",
       Male,
       3,
       false,
       false,
       {6, 1, 43, 56, 98},
       {"Large nose", "Stooping", "Pale skinned", "Long nails"}},
      {"a woman is never bald, bearded or moustached",
       Female,
       3,
       false,
       false,
       {3, 28, 40, 90, 36},
       {"Excessively hairy"}},
      {"flat nose rules out hook nose", Male, 3, false, false, {4, 3, 6, 1}, {"Flat nose", "Large nose"}},
      {"hook nose rules out flat nose", Male, 3, false, false, {4, 7, 5, 2}, {"Hook nose", "Large nose"}},
      {"scar rules out attractive face",
       Male,
       3,
       false,
       false,
       {4, 8, 18, 1},
       {"Scar on face (-10 Fel*)", "Large nose"}},
      {"one eye rules out charismatic eyes",
       Male,
       3,
       false,
       false,
       {4, 11, 16, 1},
       {"One eye (Half BS*)", "Large nose"}},
      {"bald rules out very long hair and curly hair",
       Male,
       3,
       false,
       false,
       {4, 28, 31, 33, 41, 1},
       {"Bald", "Large nose"}},
      {"very short hair rules out bald", Male, 3, false, false, {4, 41, 28, 1}, {"Very short hair", "Large nose"}},
      {"curly hair rules out bald but not long hair",
       Male,
       3,
       false,
       false,
       {4, 33, 28, 31},
       {"Curly hair", "Very long hair"}},
      {"build 2 rules out huge frame, big belly and barrel chest",
       Male,
       2,
       false,
       false,
       {3, 21, 23, 46, 1},
       {"Large nose"}},
      {"build 4 rules out very skinny", Male, 4, false, false, {3, 53, 1}, {"Large nose"}},
      {"huge frame rules out very skinny",
       Male,
       3,
       false,
       false,
       {4, 22, 55, 1},
       {"Huge frame (+10% weight)", "Large nose"}},
      {"very skinny rules out barrel chest",
       Male,
       3,
       false,
       false,
       {4, 53, 47, 1},
       {"Very skinny (-10% weight)", "Large nose"}},
      {"a short character is never very tall", Male, 3, true, false, {3, 48, 1}, {"Large nose"}},
      {"a tall character is never very short", Male, 3, false, true, {3, 52, 1}, {"Large nose"}},
      {"very short rules out very tall",
       Male,
       3,
       false,
       false,
       {4, 51, 50, 1},
       {"Very short (-1 M*, -10% weight)", "Large nose"}},
      {"a clear voice rules out lisp, stutter and accent",
       Male,
       3,
       false,
       false,
       {4, 76, 71, 73, 78, 1},
       {"Very clear voice (+5 to tests on communications skills)", "Large nose"}},
      {"a lisp rules out a clear voice", Male, 3, false, false, {4, 72, 77, 1}, {"Lisp (-10 Fel*)", "Large nose"}},
  };
  // Most cases end on a face that is free to be taken, often 1 for Large nose. If a refused row
  // were accepted by mistake, the count would be full too early and the wrong text would show up
  // in the list.
  for (const FeatureCase& c : cases) {
    ScriptedApp h;
    TCharacter& character = h.app.Character;
    character.Race = Human;
    character.Gender = c.gender;
    // The texts depend on the profile too. "Very short (-1 M*, -10% weight)" needs M above two; at
    // two the same row reads "Very short (-10% weight)".
    character.StarterProfile = {4, 30, 30, 3, 3, 6, 30, 1, 30, 30, 30, 30, 30, 40};
    // Build, IsShort and IsTall are set by hand in place of the height and weight steps, which are
    // not run here.
    h.app.Working.Build = c.build;
    h.app.Working.IsShort = c.isShort;
    h.app.Working.IsTall = c.isTall;
    h.dice.Push(c.faces);
    RollDistinguishingCharacteristics(h.app);
    EXPECT_EQ(Descriptions(character), c.descriptions) << c.name;
  }
}

// With the option off, an ordinary character gets nothing, and no faces are scripted for that
// call. An NPC gets the roll although the option is still off.
TEST(DistinguishingCharacteristicsTest, OnlyForARandomNpcOrWithTheOption) {
  ScriptedApp h;
  h.app.Character.Race = Human;
  h.app.Options.DistCharGen = false;
  RollDistinguishingCharacteristics(h.app);
  EXPECT_EQ(Descriptions(h.app.Character), std::vector<std::string>{});

  h.app.Character.IsNPC = true;
  // Face 3 on the count asks for one characteristic and face 1 is Large nose.
  h.dice.Push({3, 1});
  RollDistinguishingCharacteristics(h.app);
  EXPECT_EQ(Descriptions(h.app.Character), std::vector<std::string>{"Large nose"});
}

// Both rows can cost a point of M. Limp takes it from 3 to 2 and says so in its text; Short legs
// then finds M at 2, leaves it alone and drops the "-1 M" from its own text.
TEST(DistinguishingCharacteristicsTest, MoveIsLoweredOnlyWhileAboveTwo) {
  ScriptedApp h;
  TCharacter& character = h.app.Character;
  character.Race = Halfling;
  character.StarterProfile[M] = 3;
  h.dice.Push({4, 26, 93});
  RollDistinguishingCharacteristics(h.app);
  EXPECT_EQ(Descriptions(character), (std::vector<std::string>{"Limp (-1 M*)", "Short legs"}));
  EXPECT_EQ(character.StarterProfile[M], 2);
  EXPECT_TRUE(character.ProfileModified[M]);
}

// The floor of ten applies to Fel only when a row changes it. Scar and broken teeth take 24 to 4,
// which becomes 10, while 40 ends at 20 and never meets the floor. One arm lowers Dex from 30 to
// 20 and leaves a Fel of 5 as it is.
TEST(DistinguishingCharacteristicsTest, FelNeverEndsBelowTenOnceChangedOtherCharacteristicsMay) {
  const struct {
    int fel;
    std::vector<int> faces;
    int felAfter;
    int dexAfter;
  } cases[] = {
      {24, {4, 8, 66}, 10, 30},  // scar and broken teeth: 4 becomes 10
      {40, {4, 8, 66}, 20, 30},  {12, {3, 62}, 10, 30},  // sneer: 7 becomes 10
      {5, {3, 13}, 5, 20},  // one arm leaves Fel alone, even below 10
      {30, {4, 13, 96}, 30, 10}, {5, {3, 70}, 10, 30},  // white teeth: 10
  };
  for (const auto& c : cases) {
    ScriptedApp h;
    TCharacter& character = h.app.Character;
    character.Race = Human;
    character.StarterProfile[Fel] = c.fel;
    character.StarterProfile[Dex] = 30;
    h.dice.Push(c.faces);
    RollDistinguishingCharacteristics(h.app);
    EXPECT_EQ(character.StarterProfile[Fel], c.felAfter) << "Fel " << c.fel << " face " << c.faces[1];
    EXPECT_EQ(character.StarterProfile[Dex], c.dexAfter) << "Fel " << c.fel << " face " << c.faces[1];
  }
}

// Dex has no floor like the one for Fel: two rows of -10 take 12 to -8, and the negative value is
// kept.
TEST(DistinguishingCharacteristicsTest, DexterityMayEndBelowZero) {
  ScriptedApp h;
  TCharacter& character = h.app.Character;
  character.Race = Human;
  character.StarterProfile[Dex] = 12;
  h.dice.Push({4, 13, 96});
  RollDistinguishingCharacteristics(h.app);
  EXPECT_EQ(character.StarterProfile[Dex], -8);
  EXPECT_TRUE(character.ProfileModified[Dex]);
}

// Four rows are taken. One eye halves BS and rounds down, 33 to 16; the others move S from 3 to 4,
// Ld from 30 to 40 and Fel from 40 to 30.
TEST(DistinguishingCharacteristicsTest, ProfileEffectsMarkTheChangedCharacteristics) {
  ScriptedApp h;
  TCharacter& character = h.app.Character;
  character.Race = Human;
  character.StarterProfile = {4, 30, 33, 3, 3, 6, 30, 1, 30, 30, 30, 30, 30, 40};
  h.dice.Push({6, 11, 46, 63, 81});
  RollDistinguishingCharacteristics(h.app);
  EXPECT_EQ(character.StarterProfile, (Profile{4, 30, 16, 4, 3, 6, 30, 1, 30, 40, 30, 30, 30, 30}));
  // Starts with every flag false, so the comparison also fails if a characteristic that did not
  // change is marked.
  std::array<bool, ProfileSize> modified{};
  modified[BS] = modified[S] = modified[Ld] = modified[Fel] = true;
  EXPECT_EQ(character.ProfileModified, modified);
}

// The change is a tenth in whole pounds: 155 gains 15 and becomes 170, or loses 15 and becomes
// 140. A second gain works on the new weight, so 170 gains 17 and becomes 187. Where no weight was
// generated, the pounds stay 0 and the text stays empty.
TEST(DistinguishingCharacteristicsTest, WeightChangesByATenthOfAGeneratedWeight) {
  const struct {
    int pounds;
    std::vector<int> faces;
    int poundsAfter;
    const char* weight;
  } cases[] = {
      {155, {3, 21}, 170, "170lbs"}, {155, {4, 21, 24}, 187, "187lbs"},
      {155, {3, 54}, 140, "140lbs"}, {0, {4, 22, 23}, 0, ""},
      {0, {3, 54}, 0, ""},
  };
  for (const auto& c : cases) {
    ScriptedApp h;
    TCharacter& character = h.app.Character;
    character.Race = Human;
    h.app.Working.WeightPounds = c.pounds;
    // The text and the pounds must agree before the roll, as both are compared afterwards.
    character.Weight = c.pounds > 0 ? std::to_string(c.pounds) + "lbs" : "";
    h.dice.Push(c.faces);
    RollDistinguishingCharacteristics(h.app);
    EXPECT_EQ(h.app.Working.WeightPounds, c.poundsAfter) << c.pounds << " face " << c.faces[1];
    EXPECT_EQ(character.Weight, c.weight) << c.pounds << " face " << c.faces[1];
  }
}

// These two rows replace the height with a fixed one for race and gender and set the matching
// flag. Very tall adds 10 to Ld and leaves the weight alone; very short takes a tenth off the
// weight and a point off M, the latter only while M is above two. A height of whole feet is
// written without inches, as in 5'.
TEST(DistinguishingCharacteristicsTest, VeryTallAndVeryShortSetTheHeight) {
  const struct {
    Byte race;
    Byte gender;
    int move;
    int face;
    const char* description;
    const char* height;
    int feet, inches;
    bool isShort, isTall;
    int moveAfter, ldAfter;
  } cases[] = {
      {Human, Male, 4, 48, "Very tall (+10 Ld*)", "6' 2\"", 6, 2, false, true, 4, 40},
      {Dwarf, Female, 3, 50, "Very tall (+10 Ld*)", "5'", 5, 0, false, true, 3, 40},
      {Halfling, Male, 3, 49, "Very tall (+10 Ld*)", "4' 2\"", 4, 2, false, true, 3, 40},
      {Human, Female, 4, 51, "Very short (-1 M*, -10% weight)", "5' 1\"", 5, 1, true, false, 3, 30},
      {WoodElf, Male, 2, 52, "Very short (-10% weight)", "5' 7\"", 5, 7, true, false, 2, 30},
      {Halfling, Female, 3, 51, "Very short (-1 M*, -10% weight)", "3' 3\"", 3, 3, true, false, 2, 30},
  };
  for (const auto& c : cases) {
    ScriptedApp h;
    TCharacter& character = h.app.Character;
    character.Race = c.race;
    character.Gender = c.gender;
    character.StarterProfile[M] = c.move;
    character.StarterProfile[Ld] = 30;
    // No case expects 8 inches, so a row that left the old height in place would fail.
    h.app.Working.HeightFeet = 5;
    h.app.Working.HeightInches = 8;
    h.app.Working.WeightPounds = 150;
    h.dice.Push({3, c.face});
    RollDistinguishingCharacteristics(h.app);
    EXPECT_EQ(character.Description[0], c.description) << c.height;
    EXPECT_EQ(character.Height, c.height);
    EXPECT_EQ(h.app.Working.HeightFeet, c.feet) << c.height;
    EXPECT_EQ(h.app.Working.HeightInches, c.inches) << c.height;
    EXPECT_EQ(h.app.Working.IsShort, c.isShort) << c.height;
    EXPECT_EQ(h.app.Working.IsTall, c.isTall) << c.height;
    EXPECT_EQ(character.StarterProfile[M], c.moveAfter) << c.height;
    EXPECT_EQ(character.StarterProfile[Ld], c.ldAfter) << c.height;
    // Very short takes 15 from 150; very tall must not touch the weight.
    EXPECT_EQ(h.app.Working.WeightPounds, c.isShort ? 135 : 150) << c.height;
  }
}

}  // namespace
}  // namespace kilnmark
