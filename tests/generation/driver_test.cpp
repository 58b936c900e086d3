/*
 * Runs whole character generations and the random choice of race and gender. Real dice with fixed
 * seeds and prompts that accept drive the full runs, which check the order of steps, the effect of
 * options and the handling of extreme ages; scripted dice pin down the band edges. A full run
 * needs its options set and its character reset before GenerateCharacter, which then works through
 * the steps on the one AppState.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "accepting_prompts.h"
#include "generation/driver.h"
#include "invariants.h"
#include "model/codes.h"
#include "model/options.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

namespace kilnmark {
namespace {

// Later steps build on what earlier ones store, so the whole sequence is compared, not just the
// set of steps.
TEST(GenerationDriver, RunsTheStepsInTheirFixedOrder) {
  RandomDice dice(1);
  testing::AcceptingPrompts prompts;
  AppState app(dice, prompts);
  ResetCharacter(app.Character);
  std::vector<std::string> trace;
  // The step name arrives as a view and is copied into a string, so the trace does not depend on
  // how long the view stays valid.
  GenerateCharacter(app, Human, Female, [&](std::string_view step) { trace.emplace_back(step); });
  const std::vector<std::string> expected = {
      "SetGenerated",
      "SetRaceAndGender",
      "RollStartingProfile",
      "ChooseBirthplace",
      "RollBirthday",
      "SetLanguages",
      "SetRacialPsychology",
      "SetStartingAlignment",
      "RollAge",
      "RollHeight",
      "RollWeight",
      "RollHair",
      "RollEyes",
      "RollDistinguishingCharacteristics",
      "RollFatePoints",
      "ChooseCareerClass",
      "StartingSkillsStep",
      "ChooseBasicCareer",
      "SetSocialLevel",
      "RollSiblings",
      "RollParents",
      "RollSpouseAndChildren",
      "NameCharacter",
      "StartCurrentProfile",
  };
  EXPECT_EQ(trace, expected);
  EXPECT_TRUE(app.Character.Generated);
  EXPECT_EQ(app.Character.Race, Human);
  EXPECT_EQ(app.Character.Gender, Female);
}

// With these options off, class, career, skills, weight and description stay unset. The name is
// the exception: only a Human is left without one, while the other races are still named.
TEST(GenerationDriver, OptionsDecideWhatAnOrdinaryCharacterGets) {
  for (Byte race = 0; race < RaceCount; ++race) {
    RandomDice dice(100 + race);
    testing::AcceptingPrompts prompts;
    AppState app(dice, prompts);
    app.Options.RandomClass = false;
    app.Options.RandomName = false;
    app.Options.WeightGen = false;
    app.Options.DistCharGen = false;
    ResetCharacter(app.Character);
    GenerateCharacter(app, race, Male);
    const TCharacter& c = app.Character;
    EXPECT_EQ(c.CareerClass, NoCareerClass);
    EXPECT_EQ(c.Career, 0);
    EXPECT_EQ(c.CareerSkills[0], 0);
    EXPECT_EQ(c.Name.empty(), race == Human) << RaceText(race);
    EXPECT_EQ(c.Weight, "");
    EXPECT_EQ(c.Description[0], "");
    // Starting the current profile is the last step, so it must match the starter profile after
    // all changes to that.
    EXPECT_EQ(c.CurrentProfile, c.StarterProfile);
    const auto broken = testing::BrokenInvariants(c);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(broken.empty()) << broken.front();
  }
}

// The family rules add and subtract year gaps to the specific age: whatever the settings file
// holds, no sum may overflow (the sanitizer build stops the test if one does).
TEST(GenerationDriver, AnyAgeTheSettingsFileHoldsGeneratesWithoutOverflow) {
  // Pairs the text in the file with the age that must result. 0 and 999 are kept; -1, 1000 and the
  // two int limits fall back to 16.
  const std::pair<const char*, int> cases[] = {
      {"2147483647", 16}, {"-2147483648", 16}, {"1000", 16}, {"-1", 16}, {"999", 999}, {"0", 0},
  };
  testing::TempFolder temp;
  const std::string path = temp.File("kilnmark.ini");
  for (const auto& [text, age] : cases) {
    SCOPED_TRACE(text);
    // The unnamed stream is closed at the end of this statement, so the file is complete before it
    // is opened for reading.
    std::ofstream(path, std::ios::binary) << "[CharacterOptions]\nAgeChoice=3\nAge=" << text << "\n";
    SettingsFile settings;
    OpenSettingsFile(settings, path);
    for (Byte race = 0; race < RaceCount; ++race) {
      // Twenty seeds for each race vary the family rolls, and odd and even seeds alternate the
      // gender.
      for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        RandomDice dice(seed);
        testing::AcceptingPrompts prompts;
        AppState app(dice, prompts);
        LoadGenerationOptions(settings, app.Options);
        ResetCharacter(app.Character);
        GenerateCharacter(app, race, seed % 2 == 0 ? Male : Female);
        ASSERT_EQ(app.Character.Age, age) << RaceText(race);
      }
    }
  }
}

// Tests the rolls on either side of a change: 82 and 83, 88 and 89, 90 and 91 for race, 5 and 6
// for gender. The race die comes first.
TEST(RandomNpcRaceAndGender, BandEdges) {
  struct Case {
    int raceRoll, genderRoll;
    Byte race, gender;
  };
  const Case cases[] = {
      {1, 1, Human, Male},    {82, 5, Human, Male},     {83, 6, Halfling, Female}, {88, 10, Halfling, Female},
      {89, 5, WoodElf, Male}, {90, 6, WoodElf, Female}, {91, 1, Dwarf, Male},      {100, 10, Dwarf, Female},
  };
  for (const Case& test : cases) {
    testing::ScriptedDice dice{test.raceRoll, test.genderRoll};
    testing::ScriptedPrompts prompts;
    AppState app{dice, prompts};
    RollRaceAndGender(app);
    EXPECT_EQ(app.Character.Race, test.race) << test.raceRoll;
    EXPECT_EQ(app.Character.Gender, test.gender) << test.genderRoll;
  }
}

TEST(RandomNpcRaceAndGender, FixedValuesReplaceTheirRolls) {
  testing::ScriptedDice dice{95};  // only the race is rolled
  testing::ScriptedPrompts prompts;
  AppState app{dice, prompts};
  // An empty optional means that this value is rolled; a filled one is used as it is and takes no
  // die.
  RollRaceAndGender(app, NpcChoice{std::nullopt, Female});
  EXPECT_EQ(app.Character.Race, Dwarf);
  EXPECT_EQ(app.Character.Gender, Female);
  dice.Push({3});  // only the gender is rolled
  RollRaceAndGender(app, NpcChoice{Halfling, std::nullopt});
  EXPECT_EQ(app.Character.Race, Halfling);
  EXPECT_EQ(app.Character.Gender, Male);
}

// The expected shares are the widths of the race bands, for example 83-88 for 6 in 100. The fixed
// seed makes the run repeatable.
TEST(RandomNpcRaceAndGender, ShareOfEachRace) {
  RandomDice dice(77);
  testing::ScriptedPrompts prompts;
  AppState app{dice, prompts};
  // Indexed by the race code, so the codes must stay below 4.
  int counts[4] = {};
  int females = 0;
  const int rolls = 20000;
  for (int roll = 0; roll < rolls; ++roll) {
    RollRaceAndGender(app);
    ++counts[app.Character.Race];
    females += app.Character.Gender == Female;
  }
  EXPECT_NEAR(counts[Human] / double(rolls), 0.82, 0.02);
  EXPECT_NEAR(counts[Halfling] / double(rolls), 0.06, 0.01);
  EXPECT_NEAR(counts[WoodElf] / double(rolls), 0.02, 0.01);
  EXPECT_NEAR(counts[Dwarf] / double(rolls), 0.10, 0.01);
  EXPECT_NEAR(females / double(rolls), 0.5, 0.02);
}

}  // namespace
}  // namespace kilnmark
