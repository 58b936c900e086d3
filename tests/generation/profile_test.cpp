/*
 * Checks the starting profile, Fate Points, racial notes and the copy into the current profile,
 * then whole generated NPCs. One table of racial minimums serves two tests: it is compared with
 * the minimum lookup and, with the dice range added, with profiles rolled on lowest and highest
 * faces. Scripted dice pin the order in which the profile is rolled. The last test uses seeded
 * dice and checks limits and agreement between fields instead of exact values.
 */
#include "generation/profile.h"

#include <gtest/gtest.h>

#include <vector>

#include "accepting_prompts.h"
#include "generation/driver.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "origins/homeland.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

using testing::AcceptingPrompts;
using testing::ScriptedDice;
using testing::ScriptedPrompts;

// Rows are indexed by race code and columns by profile index, so both orders must match the codes.
// A percentage is a base plus 2D10, so its minimum is the base plus 2: 20 + 2 = 22 for a Human's
// WS. A is a fixed 1.
constexpr Profile ExpectedMinimums[RaceCount] = {
    {3, 22, 22, 2, 2, 5, 22, 1, 22, 22, 22, 22, 22, 22},  // Human
    {3, 22, 32, 2, 2, 4, 52, 1, 32, 32, 42, 42, 32, 32},  // Wood Elf
    {3, 32, 12, 2, 3, 6, 12, 1, 12, 42, 22, 42, 42, 12},  // Dwarf
    {3, 12, 22, 1, 1, 4, 42, 1, 32, 12, 22, 12, 32, 32},  // Halfling
};

TEST(RacialMinimumTest, IsTheLowestRollOfEveryFormula) {
  for (Byte race = 0; race < RaceCount; ++race) {
    for (int index = 0; index < ProfileSize; ++index) {
      EXPECT_EQ(RacialMinimum(race, index), ExpectedMinimums[race][index])
          << "race " << int(race) << " index " << index;
    }
  }
  // A race or an index outside the table gives 0.
  EXPECT_EQ(RacialMinimum(NoRace, WS), 0);
  EXPECT_EQ(RacialMinimum(Human, ProfileSize), 0);
}

// The faces of one profile's 22 dice when each die shows the same face (capped at its sides).
std::vector<int> ProfileFaces(Byte race, bool highest) {
  // M uses a two-sided die for Dwarf and Halfling and a three-sided one for Human and Wood Elf.
  const int moveSides = race == Dwarf || race == Halfling ? 2 : 3;
  const auto small = [&](int sides) { return highest ? sides : 1; };
  const int d10 = small(10);
  // Faces in rolling order: M, two dice each for WS and BS, one each for S, T and W, then two for
  // I. A takes no die, so the six remaining percentages follow directly: 10 + 12 = 22 dice.
  std::vector<int> faces = {small(moveSides), d10, d10, d10, d10, small(3), small(3), small(3), d10, d10};
  for (int percentage = 0; percentage < 6; ++percentage) faces.insert(faces.end(), {d10, d10});
  return faces;
}

TEST(RollStartingProfileTest, LowestAndHighestDiceGiveTheRacialBounds) {
  for (Byte race = 0; race < RaceCount; ++race) {
    for (const bool highest : {false, true}) {
      ScriptedDice dice;
      ScriptedPrompts prompts;
      AppState app(dice, prompts);
      app.Character.Race = race;
      dice.Push(ProfileFaces(race, highest));
      RollStartingProfile(app);
      Profile expected = ExpectedMinimums[race];
      if (highest) {
        // The highest face adds sides - 1 per die to the minimum: 1 on a two-sided die, 2 on a
        // three-sided one and 9 + 9 = 18 on 2D10. A is left out because it is not rolled.
        expected[M] += race == Dwarf || race == Halfling ? 1 : 2;
        for (const int index : {S, T, W}) expected[index] += 2;
        for (const int index : {WS, BS, I, Dex, Ld, Int, Cl, WP, Fel}) expected[index] += 18;
      }
      EXPECT_EQ(app.Character.StarterProfile, expected) << "race " << int(race) << (highest ? " highest" : " lowest");
    }
  }
}

TEST(RollStartingProfileTest, RollsInProfileOrderAndGivesAOneWithoutARoll) {
  // The faces differ so that a swapped pair of rolls shows. M is 2 + 2 = 4, WS 20 + 1 + 2 = 23, BS
  // 20 + 3 + 4 = 27, W 3 + 4 = 7 and I 20 + 5 + 6 = 31. The 7 and 8 after that belong to the value
  // behind A, 35.
  ScriptedDice dice{2, 1, 2, 3, 4, 1, 2, 3, 5, 6, 7, 8, 9, 10, 1, 1, 2, 2, 3, 3, 4, 4};
  ScriptedPrompts prompts;
  AppState app(dice, prompts);
  app.Character.Race = Human;
  RollStartingProfile(app);
  EXPECT_EQ(app.Character.StarterProfile, (Profile{4, 23, 27, 2, 3, 7, 31, 1, 35, 39, 22, 24, 26, 28}));
}

TEST(RollStartingProfileTest, UnknownRaceLeavesTheProfileAlone) {
  ScriptedDice dice;
  ScriptedPrompts prompts;
  AppState app(dice, prompts);
  app.Character.Race = NoRace;
  app.Character.StarterProfile[WS] = 33;
  RollStartingProfile(app);
  EXPECT_EQ(app.Character.StarterProfile[WS], 33);
}

TEST(RollFatePointsTest, RaceDiceWithAFloorOfOne) {
  // A Human gets 1D3 + 1, a Wood Elf 1D3 - 1, a Dwarf 1D3 and a Halfling 1D4. The floor shows for
  // the Wood Elf: a 1 would give 0 and is raised to 1, the same as a 2 gives.
  const struct {
    Byte race;
    int sides;
    int face;
    int fatePoints;
  } cases[] = {
      {Human, 3, 1, 2}, {Human, 3, 3, 4}, {WoodElf, 3, 1, 1},  {WoodElf, 3, 2, 1},  {WoodElf, 3, 3, 2},
      {Dwarf, 3, 1, 1}, {Dwarf, 3, 3, 3}, {Halfling, 4, 1, 1}, {Halfling, 4, 4, 4},
  };
  for (const auto& c : cases) {
    ScriptedDice dice{c.face};
    ScriptedPrompts prompts;
    AppState app(dice, prompts);
    app.Character.Race = c.race;
    RollFatePoints(app);
    EXPECT_EQ(app.Character.FatePoints, c.fatePoints) << "race " << int(c.race) << " face " << c.face;
  }
}

TEST(RacialNotesTest, PsychologyForDwarvesOnlyAndGoodForWoodElvesOnly) {
  const struct {
    Byte race;
    const char* psychology;
    Byte alignment;
  } cases[] = {
      {Human, "", Neutral},
      {WoodElf, "", Good},
      {Dwarf, "Hatred for Goblins, Orcs and Hobgoblins.  Subject to animosity against Elves.", Neutral},
      {Halfling, "", Neutral},
  };
  for (const auto& c : cases) {
    ScriptedDice dice;
    ScriptedPrompts prompts;
    AppState app(dice, prompts);
    app.Character.Race = c.race;
    SetRacialPsychology(app);
    SetStartingAlignment(app);
    EXPECT_EQ(app.Character.Psychology, c.psychology) << "race " << int(c.race);
    EXPECT_EQ(app.Character.Alignment, c.alignment) << "race " << int(c.race);
  }
}

TEST(StartCurrentProfileTest, CopiesTheFinalStartingProfile) {
  ScriptedDice dice;
  ScriptedPrompts prompts;
  AppState app(dice, prompts);
  // The values differ from a reset profile, so an empty copy would fail the comparison.
  app.Character.StarterProfile = {4, 30, 31, 3, 4, 7, 40, 1, 35, 36, 37, 38, 39, 10};
  StartCurrentProfile(app);
  EXPECT_EQ(app.Character.CurrentProfile, app.Character.StarterProfile);
  EXPECT_EQ(app.Character.AdvancesTaken, Profile{});
}

TEST(GeneratedCharacterTest, RandomNpcsKeepTheirRolledFieldsValid) {
  // Each seed gets its own dice and app, so one character cannot affect the next, and the seed in
  // the trace is enough to repeat a failure.
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    RandomDice dice(seed);
    AcceptingPrompts prompts;
    AppState app(dice, prompts);
    ResetCharacter(app.Character);
    // Set after the reset, which could otherwise overwrite it.
    app.Character.IsNPC = true;
    GenerateCharacter(app, 0, 0);
    const TCharacter& character = app.Character;
    SCOPED_TRACE("seed " + std::to_string(seed) + " race " + std::to_string(character.Race));

    EXPECT_EQ(character.StarterProfile[A], 1);
    // Holds only if the copy is made after the last change to the starting profile, such as the
    // weight modifiers.
    EXPECT_EQ(character.CurrentProfile, character.StarterProfile);
    // The limit of 10 lies under the lowest racial minimum for Fel, 12 for a Dwarf: a modified Fel
    // may fall below what the dice allow, but not below 10.
    if (character.ProfileModified[Fel]) {
      EXPECT_GE(character.StarterProfile[Fel], 10);
    }
    EXPECT_GE(character.FatePoints, 1);

    const TOrigin& birthplace = OriginRow(character.Birthplace);
    EXPECT_GE(character.Birthplace, 1);
    EXPECT_NE(birthplace.Realm, RealmNone);  // grouping rows are never a place of birth
    // A Wood Elf must be born in a place from its own race's list. The other races may also come
    // from the Human list.
    const bool mayBeHumanList = character.Race != WoodElf;
    EXPECT_TRUE(birthplace.ListRace == character.Race || (mayBeHumanList && birthplace.ListRace == Human));

    EXPECT_FALSE(character.Birthday.empty());
    EXPECT_LE(CodeCount(character.Languages), 3u);
    EXPECT_GE(character.Age, 16);
    EXPECT_FALSE(character.Height.empty());
    EXPECT_EQ(character.Weight, std::to_string(app.Working.WeightPounds) + "lbs");
    EXPECT_FALSE(character.Hair.empty());
    EXPECT_FALSE(character.Eyes.empty());
  }
}

}  // namespace
}  // namespace kilnmark
