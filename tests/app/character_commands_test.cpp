/*
 * Checks the commands that change a character's religion and name, and how renaming appears in the
 * roll log. The religion rule is run through a table of alignments and selections, with a new
 * scripted application for each row. The renaming tests share a fixture whose character starts
 * with a known name; answers, picks and rolls are queued before the command runs. The log tests
 * turn the recorded steps into text, so that the merging of keystrokes can be compared as plain
 * strings.
 */
#include "app/character_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "output/record_changes.h"
#include "scripted_app.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

using testing::ScriptedApp;
using testing::ScriptedDice;
using testing::ScriptedPrompts;

// A god's number is both its position in the selection list and the value stored in Religion, so
// one constant serves for input and result.
constexpr Byte Solkan = 21;
constexpr Byte Khorne = 9;
constexpr Byte Sigmar = 19;

std::string LawQuestion(Byte god) {
  return "Changing your religion to\r" + GodText(god) +
         "\rwill also change the character's\ralignment to Law.\rDo you want to continue?";
}
std::string ChaosQuestion(Byte god) {
  return "Changing your religion to\r" + GodText(god) +
         "\rwill also change the character's\ralignment to Chaos.\rDo you want to continue?";
}

// One row of the religion rule. The selection is an int and not a Byte because rows also pass -1
// and a position past the end of the list.
struct ReligionCase {
  const char* label;
  Byte alignment;
  int selected;
  std::string question;  // empty: nothing asked
  bool answer;
  bool accepted;
  Byte religionAfter;
  Byte alignmentAfter;
};

TEST(ReligionRule, AsksOnlyWhenTheGodChangesTheAlignment) {
  // A question comes when the god's alignment differs from the character's, and a No leaves both
  // fields as they were. NoAlignment counts as different too. Position 0 is a real god and must
  // not be mistaken for no selection, while Sigmar leaves an Evil character's alignment alone.
  const ReligionCase cases[] = {
      {"Solkan for a Neutral, refused", Neutral, Solkan, LawQuestion(Solkan), false, false, NoReligion, Neutral},
      {"Solkan for a Neutral, accepted", Neutral, Solkan, LawQuestion(Solkan), true, true, Solkan, Law},
      {"Solkan for a Lawful character", Law, Solkan, "", false, true, Solkan, Law},
      {"Khorne for a Chaotic character", Chaos, Khorne, "", false, true, Khorne, Chaos},
      {"Khorne for a Lawful character, accepted", Law, Khorne, ChaosQuestion(Khorne), true, true, Khorne, Chaos},
      {"Alluminas without alignment", NoAlignment, 0, LawQuestion(0), true, true, 0, Law},
      {"Tzeentch without alignment, refused", NoAlignment, 24, ChaosQuestion(24), false, false, NoReligion,
       NoAlignment},
      {"Sigmar for an Evil character", Evil, Sigmar, "", false, true, Sigmar, Evil},
      {"nothing selected", Neutral, -1, "", false, false, NoReligion, Neutral},
      {"a position past the list", Neutral, GodCount, "", false, false, NoReligion, Neutral},
  };
  for (const ReligionCase& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedDice dice;
    ScriptedPrompts prompts;
    // Rows with an empty question queue nothing, because the choice must then be settled without
    // asking.
    if (!c.question.empty()) prompts.ExpectConfirmYesNo(c.question, c.answer);
    AppState app(dice, prompts);
    app.Character.Religion = NoReligion;
    app.Character.Alignment = c.alignment;
    EXPECT_EQ(ChooseReligion(app, c.selected), c.accepted);
    EXPECT_EQ(app.Character.Religion, c.religionAfter);
    EXPECT_EQ(app.Character.Alignment, c.alignmentAfter);
  }
}

class RenameTest : public ::testing::Test, public ScriptedApp {
 protected:
  RenameTest() {
    ResetCharacter(app.Character);
    app.Character.Name = "Old Name";
  }
};

constexpr const char* Question =
    "Do you want to generate a new\rname for the character?\r\r(Old name will be overwritten.)";

TEST_F(RenameTest, NoKeepsTheName) {
  app.Character.Race = Halfling;
  prompts.ExpectConfirmYesNo(Question, false);
  EXPECT_FALSE(RenameCharacterCommand(app));
  EXPECT_EQ(app.Character.Name, "Old Name");
}

TEST_F(RenameTest, ANonHumanGetsAFreshName) {
  app.Character.Race = Halfling;
  app.Character.Gender = Female;
  // The name is generated although the RandomName option is off, so this command does not depend
  // on that option.
  app.Options.RandomName = false;
  prompts.ExpectConfirmYesNo(Question, true);
  // Two rolls settle the whole name of a non-human, and no pick dialog is involved.
  dice.Push({3, 3});
  EXPECT_TRUE(RenameCharacterCommand(app));
  EXPECT_EQ(app.Character.Name, "Velma Briartree");
}

TEST_F(RenameTest, AHumanPicksEvenAsARandomNpc) {
  app.Character.Race = Human;
  app.Character.Gender = Male;
  app.Character.IsNPC = true;
  app.Character.Birthplace = 119;  // L'Anguille, Bretonnia
  // The order of the picks matters: the second title is built from the forename picked first.
  // Position 62 gives Yves, hence "Yves who?", and position 85 then gives Varennes.
  prompts.ExpectConfirmYesNo(Question, true)
      .ExpectPickPosition("Forename?", "Pick the character's forename.", 62)
      .ExpectPickPosition("Yves who?", "Now pick the character's surname.", 85);
  EXPECT_TRUE(RenameCharacterCommand(app));
  EXPECT_EQ(app.Character.Name, "Yves Varennes");
}

// The log's steps as "Step: Field Before -> After; ..." for each of them.
std::vector<std::string> StepsOf(const RollLog& log) {
  std::vector<std::string> steps;
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    std::string text(log.StepName(step));
    for (const RollLogEntry entry : log.StepEntries(step)) {
      // Only Change entries are passed to ChangeOf. Others get a fixed text, so a test can see
      // that a step held a roll or question without depending on its wording.
      if (entry.Kind != RollEntryKind::Change) {
        text += " (roll or question)";
        continue;
      }
      const FieldChange change = log.ChangeOf(entry);
      text += ": " + std::string(change.Field) + " " + std::string(change.Before) + " -> " + std::string(change.After);
    }
    steps.push_back(text);
  }
  return steps;
}

// Typing is one step of the log for as long as nothing else happens in between.
TEST_F(RenameTest, ATypedNameIsOneStepOfTheLogWhileTypingGoesOn) {
  using Steps = std::vector<std::string>;
  StartRollLog(app);
  // Race is written directly and not through a command, so it does not show up among the steps.
  app.Character.Race = Halfling;
  for (const char* typed : {"", "E", "Ev", "Eva"}) TypeNameCommand(app, typed);
  EXPECT_EQ(app.Character.Name, "Eva");
  // Four commands leave one step, which keeps the value before the first keystroke and the value
  // after the last.
  EXPECT_EQ(StepsOf(app.Rolls), (Steps{"Rename: Name Old Name -> Eva"}));

  for (const char* typed : {"Ev", "Old", "Old Name"}) TypeNameCommand(app, typed);
  // Once the name equals the one the typing began from, the step has no change left and disappears
  // from the log.
  EXPECT_EQ(StepsOf(app.Rolls), Steps{}) << "typed back to the name it began from";

  TypeNameCommand(app, "");
  // An emptied name is shown as (none) in the log, and the step still begins from Old Name.
  EXPECT_EQ(StepsOf(app.Rolls), (Steps{"Rename: Name Old Name -> (none)"}));
  TypeNameCommand(app, "Ann");
  EXPECT_EQ(StepsOf(app.Rolls), (Steps{"Rename: Name Old Name -> Ann"}));

  // A step between ends the typing: what is typed after it is a step of its own.
  prompts.ExpectConfirmYesNo(Question, false);
  // The refused rename still leaves a step, because its question is recorded. That step is what
  // separates the two runs of typing.
  RenameCharacterCommand(app);
  TypeNameCommand(app, "Anna");
  TypeNameCommand(app, "Annabel");
  // The last step starts from Ann, the name when typing resumed, and merges Anna and Annabel as
  // before.
  EXPECT_EQ(StepsOf(app.Rolls),
            (Steps{"Rename: Name Old Name -> Ann", "Rename (roll or question)", "Rename: Name Ann -> Annabel"}));
}

}  // namespace
}  // namespace kilnmark
