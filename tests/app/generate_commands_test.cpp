#include <gtest/gtest.h>

#include <deque>

#include "app/generate_commands.h"
#include "generation/driver.h"
#include "model/codes.h"
#include "recording_view.h"
#include "scripted_dice.h"

namespace kilnmark {
namespace {

using testing::RecordingView;

// Records every question. Yes/No answers come from a queue; questions the generation steps ask
// once it is used up get Yes, and their picks take the first entry: these tests are about the
// commands, whose own questions come first.
class CommandPrompts : public Prompts {
 public:
  std::vector<std::string> asked;
  std::deque<bool> answers;

  void Information(const std::string& text) override { asked.push_back("Information: " + text); }
  void Warning(const std::string& text) override { asked.push_back("Warning: " + text); }
  bool WarningYesNo(const std::string& text) override { return Answer("WarningYesNo: " + text); }
  bool ConfirmYesNo(const std::string& text) override { return Answer("ConfirmYesNo: " + text); }
  int Pick(const std::string&, const std::string&, const std::vector<PickerEntry>&) override { return 0; }
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest&) override { return std::nullopt; }

 private:
  bool Answer(const std::string& question) {
    asked.push_back(question);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class CommandTest : public ::testing::Test {
 protected:
  RandomDice dice{4242};
  CommandPrompts prompts;
  AppState app{dice, prompts};
  RecordingView view;

  void ShowCharacterNamed(const std::string& name) {
    GenerateCommand(app, view, Human, Male);
    app.Character.Name = name;
    view.calls.clear();
    prompts.asked.clear();
  }
};

const std::string Overwrite = std::string("WarningYesNo: ") + OverwriteQuestion;

TEST_F(CommandTest, GenerateRefusesWithoutRaceOrGender) {
  struct Case {
    int race, gender;
    std::string message;
  };
  const Case cases[] = {
      {-1, -1, "You must first choose your character's race and gender."},
      {-1, Female, "You must first choose your character's race."},
      {Dwarf, -1, "You must first choose your character's gender."},
  };
  for (const Case& test : cases) {
    prompts.asked.clear();
    GenerateCommand(app, view, test.race, test.gender);
    EXPECT_EQ(prompts.asked, std::vector<std::string>{"Information: " + test.message});
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(app.Character.Generated);
  }
}

TEST_F(CommandTest, GenerateWithNothingShownAsksNothingAndShowsTheCharacter) {
  app.Options.RandomClass = false;  // no career pickers in this run
  GenerateCommand(app, view, Dwarf, Female);
  EXPECT_TRUE(prompts.asked.empty() || prompts.asked.front() != Overwrite);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear", "Select 2 1", "Options 2", "Display"}));
  EXPECT_TRUE(app.Character.Generated);
  EXPECT_FALSE(app.Character.IsNPC);
  EXPECT_EQ(app.Character.Race, Dwarf);
  EXPECT_EQ(app.Character.Gender, Female);
}

TEST_F(CommandTest, GenerateOverAShownCharacterAsksFirst) {
  ShowCharacterNamed("Old One");
  prompts.answers = {false};
  GenerateCommand(app, view, Halfling, Male);
  EXPECT_EQ(prompts.asked, std::vector<std::string>{Overwrite});
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(app.Character.Name, "Old One");

  prompts.asked.clear();
  prompts.answers = {true};
  GenerateCommand(app, view, Halfling, Male);
  ASSERT_FALSE(prompts.asked.empty());
  EXPECT_EQ(prompts.asked.front(), Overwrite);
  EXPECT_EQ(view.calls.back(), "Display");
  EXPECT_EQ(app.Character.Race, Halfling);
  EXPECT_NE(app.Character.Name, "Old One");
}

TEST_F(CommandTest, CancelledOptionsKeepThePreviousCharacter) {
  ShowCharacterNamed("Keeper");
  const TCharacter before = app.Character;
  prompts.answers = {true};
  view.acceptOptions = false;
  GenerateCommand(app, view, WoodElf, Female);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear", "Select 1 1", "Options 1", "Display"}));
  EXPECT_EQ(app.Character.Name, "Keeper");
  EXPECT_EQ(app.Character.Race, before.Race);
  EXPECT_EQ(app.Character.StarterProfile, before.StarterProfile);
}

TEST_F(CommandTest, CancelledOptionsWithoutACharacterLeaveTheWindowEmpty) {
  view.acceptOptions = false;
  GenerateCommand(app, view, Human, Female);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear", "Select 0 1", "Options 0"}));
  EXPECT_FALSE(app.Character.Generated);
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(CommandTest, RandomNpcAsksOnlyOverAShownCharacter) {
  RandomNpcCommand(app, view);
  EXPECT_TRUE(prompts.asked.empty() || prompts.asked.front() != Overwrite);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear", "Display"}));
  EXPECT_TRUE(app.Character.IsNPC);
  EXPECT_TRUE(app.Character.Generated);
  EXPECT_NE(app.Character.Race, NoRace);

  app.Character.Name = "Npc";
  view.calls.clear();
  prompts.asked.clear();
  prompts.answers = {false};
  RandomNpcCommand(app, view);
  EXPECT_EQ(prompts.asked, std::vector<std::string>{Overwrite});
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(app.Character.Name, "Npc");
}

TEST_F(CommandTest, ClearAsksAndThenEmptiesWindowAndRecord) {
  ShowCharacterNamed("Gone");
  prompts.answers = {false};
  ClearCommand(app, view);
  EXPECT_EQ(prompts.asked, std::vector<std::string>{std::string("WarningYesNo: ") + ClearQuestion});
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(app.Character.Generated);

  prompts.answers = {true};
  ClearCommand(app, view);
  EXPECT_EQ(view.calls, std::vector<std::string>{"Clear"});
  EXPECT_FALSE(app.Character.Generated);
  EXPECT_EQ(app.Character.Name, "");
  EXPECT_EQ(app.Character.Race, NoRace);

  // Nothing is shown any more, so the next Generate asks no overwrite question.
  prompts.asked.clear();
  app.Options.RandomClass = false;
  GenerateCommand(app, view, Human, Male);
  EXPECT_TRUE(prompts.asked.empty() || prompts.asked.front() != Overwrite);
}

TEST(RandomNpcRaceAndGender, BandEdges) {
  struct Case {
    int raceRoll, genderRoll;
    Byte race, gender;
  };
  const Case cases[] = {
      {1, 1, Human, Male},      {82, 5, Human, Male},     {83, 6, Halfling, Female}, {88, 10, Halfling, Female},
      {89, 5, WoodElf, Male},   {90, 6, WoodElf, Female}, {91, 1, Dwarf, Male},      {100, 10, Dwarf, Female},
  };
  for (const Case& test : cases) {
    testing::ScriptedDice dice{test.raceRoll, test.genderRoll};
    CommandPrompts prompts;
    AppState app{dice, prompts};
    RollRaceAndGender(app);
    EXPECT_EQ(app.Character.Race, test.race) << test.raceRoll;
    EXPECT_EQ(app.Character.Gender, test.gender) << test.genderRoll;
  }
}

TEST(RandomNpcRaceAndGender, FixedValuesReplaceTheirRolls) {
  testing::ScriptedDice dice{95};  // only the race is rolled
  CommandPrompts prompts;
  AppState app{dice, prompts};
  RollRaceAndGender(app, NpcChoice{std::nullopt, Female});
  EXPECT_EQ(app.Character.Race, Dwarf);
  EXPECT_EQ(app.Character.Gender, Female);
  dice.Push({3});  // only the gender is rolled
  RollRaceAndGender(app, NpcChoice{Halfling, std::nullopt});
  EXPECT_EQ(app.Character.Race, Halfling);
  EXPECT_EQ(app.Character.Gender, Male);
}

TEST(RandomNpcRaceAndGender, ShareOfEachRace) {
  RandomDice dice(77);
  CommandPrompts prompts;
  AppState app{dice, prompts};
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
