/*
 * Runs the generate, random NPC and clear commands on an AppState whose dice are seeded, whose
 * prompts are scripted and whose window is a recorder. A test scripts the expected questions, runs
 * a command, and then checks that no scripted question remains, which view calls were recorded in
 * what order, and what is left in app.Character. A refused, declined or cancelled command must
 * leave the earlier character as it was, so those paths are checked as closely as the successful
 * ones.
 */
#include <gtest/gtest.h>

#include "app/generate_commands.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "model/codes.h"
#include "recording_view.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

using testing::RecordingView;

// Seeded dice, so that a generation asks the same questions every run: each test scripts the
// commands' own questions and those of its generations exactly.
class CommandTest : public ::testing::Test {
 protected:
  // The dice and prompts must be declared before app: members are built in declaration order, and
  // app is constructed from both.
  RandomDice dice{4242};
  testing::ScriptedPrompts prompts;
  AppState app{dice, prompts};
  RecordingView view;

  // A Human man generates without a question.
  void ShowCharacterNamed(const std::string& name) {
    GenerateCommand(app, view, Human, Male);
    app.Character.Name = name;
    // Drops the calls of this setup generation, so that a test's expected list holds only those of
    // the command it checks.
    view.calls.clear();
  }
};

TEST_F(CommandTest, GenerateRefusesWithoutRaceOrGender) {
  struct Case {
    int race, gender;
    std::string message;
  };
  // A code of -1 stands for nothing chosen. The message names just what is missing, so each
  // combination has its own text.
  const Case cases[] = {
      {-1, -1, "You must first choose your character's race and gender."},
      {-1, Female, "You must first choose your character's race."},
      {Dwarf, -1, "You must first choose your character's gender."},
  };
  for (const Case& test : cases) {
    prompts.ExpectInformation(test.message);
    GenerateCommand(app, view, test.race, test.gender);
    EXPECT_EQ(prompts.Remaining(), 0u);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(app.Character.Generated);
  }
}

TEST_F(CommandTest, GenerateWithNothingShownAsksNothingAndShowsTheCharacter) {
  app.Options.RandomClass = false;  // no career pickers in this run
  // The generation's one question: a dwarf's second skill, not whether to overwrite.
  prompts.ExpectPickCode(SkillPickerTitle, DwarfMandatorySkillPrompt, SkillSmithing);
  GenerateCommand(app, view, Dwarf, Female);
  EXPECT_EQ(prompts.Remaining(), 0u);
  // The recorder writes race and gender codes into its entries: Dwarf and Female give "Select 2
  // 1", while "Options 2" carries the race alone.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear", "Select 2 1", "Options 2", "Display"}));
  EXPECT_TRUE(app.Character.Generated);
  EXPECT_FALSE(app.Character.IsNPC);
  EXPECT_EQ(app.Character.Race, Dwarf);
  EXPECT_EQ(app.Character.Gender, Female);
}

TEST_F(CommandTest, GenerateOverAShownCharacterAsksFirst) {
  ShowCharacterNamed("Old One");
  prompts.ExpectWarningYesNo(OverwriteQuestion, false);
  GenerateCommand(app, view, Halfling, Male);
  EXPECT_EQ(prompts.Remaining(), 0u);
  // The question comes before the window is cleared, so a No leaves no view call behind.
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(app.Character.Name, "Old One");

  prompts.ExpectWarningYesNo(OverwriteQuestion, true)
      .ExpectPickCode(SkillPickerTitle, HalflingMandatorySkillPrompt, SkillHerbLore);
  GenerateCommand(app, view, Halfling, Male);
  EXPECT_EQ(prompts.Remaining(), 0u);
  EXPECT_EQ(view.calls.back(), "Display");
  EXPECT_EQ(app.Character.Race, Halfling);
  // The old name serves as a marker: its absence shows that the record was generated anew.
  EXPECT_NE(app.Character.Name, "Old One");
}

TEST_F(CommandTest, CancelledOptionsKeepThePreviousCharacter) {
  ShowCharacterNamed("Keeper");
  const TCharacter before = app.Character;
  prompts.ExpectWarningYesNo(OverwriteQuestion, true);
  // Set only after ShowCharacterNamed, whose own generation would otherwise be cancelled too.
  view.acceptOptions = false;
  GenerateCommand(app, view, WoodElf, Female);
  EXPECT_EQ(prompts.Remaining(), 0u);
  // The window is already cleared when the options are cancelled, so the kept character has to be
  // displayed again.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear", "Select 1 1", "Options 1", "Display"}));
  EXPECT_EQ(app.Character.Name, "Keeper");
  EXPECT_EQ(app.Character.Race, before.Race);
  EXPECT_EQ(app.Character.StarterProfile, before.StarterProfile);
}

TEST_F(CommandTest, CancelledOptionsWithoutACharacterLeaveTheWindowEmpty) {
  view.acceptOptions = false;
  GenerateCommand(app, view, Human, Female);  // no question scripted: none may be asked
  // There is no closing "Display" here, because no earlier character exists to bring back.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear", "Select 0 1", "Options 0"}));
  EXPECT_FALSE(app.Character.Generated);
}

TEST_F(CommandTest, RandomNpcAsksOnlyOverAShownCharacter) {
  RandomNpcCommand(app, view);  // an NPC's generation rolls for every choice
  // Neither "Select" nor "Options" is recorded: this command does without the race and gender
  // selection and the options dialog.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear", "Display"}));
  EXPECT_TRUE(app.Character.IsNPC);
  EXPECT_TRUE(app.Character.Generated);
  EXPECT_NE(app.Character.Race, NoRace);

  app.Character.Name = "Npc";
  view.calls.clear();
  prompts.ExpectWarningYesNo(OverwriteQuestion, false);
  RandomNpcCommand(app, view);
  EXPECT_EQ(prompts.Remaining(), 0u);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(app.Character.Name, "Npc");
}

TEST_F(CommandTest, ClearAsksAndThenEmptiesWindowAndRecord) {
  ShowCharacterNamed("Gone");
  prompts.ExpectWarningYesNo(ClearQuestion, false);
  ClearCommand(app, view);
  EXPECT_EQ(prompts.Remaining(), 0u);
  EXPECT_TRUE(view.calls.empty());
  // Declining keeps the record as well as the window.
  EXPECT_TRUE(app.Character.Generated);

  prompts.ExpectWarningYesNo(ClearQuestion, true);
  ClearCommand(app, view);
  EXPECT_EQ(prompts.Remaining(), 0u);
  EXPECT_EQ(view.calls, std::vector<std::string>{"Clear"});
  EXPECT_FALSE(app.Character.Generated);
  EXPECT_EQ(app.Character.Name, "");
  EXPECT_EQ(app.Character.Race, NoRace);

  // Nothing is shown any more, so the next Generate asks no overwrite question (nor any other).
  app.Options.RandomClass = false;
  GenerateCommand(app, view, Human, Male);
  EXPECT_TRUE(app.Character.Generated);
}

}  // namespace
}  // namespace kilnmark
