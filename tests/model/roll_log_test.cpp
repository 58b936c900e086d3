#include "model/roll_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/recording_prompts.h"
#include "model/tables.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark {
namespace {

// The texts of a log's questions and the faces of its rolls, step by step: "Step: 3 4 | Go? 1".
std::string Summary(const RollLog& log) {
  std::string text;
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    text += std::string(log.StepName(step)) + ":";
    for (const RollLogEntry entry : log.StepEntries(step)) {
      if (entry.Kind == RollEntryKind::Roll) {
        for (const int face : log.RollOf(entry).Faces) text += " " + std::to_string(face);
        text += " =" + std::to_string(log.RollOf(entry).Total);
      } else if (entry.Kind == RollEntryKind::Question) {
        text += " | " + log.QuestionOf(entry).Text + " " + std::to_string(log.QuestionOf(entry).Answer);
      } else {
        text += " | " + std::string(log.ChangeOf(entry).Field);
      }
    }
    text += ";";
  }
  return text;
}

// What the dice roll goes into the open step, whole: only while a step is open and the log is
// not paused, the outermost step taking what an inner one records; the faces are the dice's
// either way.
TEST(RollLog, RollsGoIntoTheOutermostOpenStep) {
  testing::ScriptedDice dice{1, 3, 4, 5, 6, 2, 2, 6};
  RollLog log;
  dice.SetLog(&log);
  EXPECT_EQ(dice.RollDice(1, 6), 1);  // no step open
  log.BeginStep("Outer");
  EXPECT_EQ(dice.RollDice(2, 6), 7);
  EXPECT_EQ(dice.RollDice(0, 6), 0);  // no dice, no roll
  log.BeginStep("Inner");
  EXPECT_EQ(dice.RollDice(1, 6), 5);
  log.Pause();
  EXPECT_EQ(dice.RollDice(1, 6), 6);
  log.Resume();
  log.EndStep();
  EXPECT_EQ(dice.RollDice(1, 6), 2);
  log.EndStep();
  EXPECT_EQ(dice.RollDice(1, 6), 2);
  log.BeginStep("Next");
  EXPECT_EQ(dice.RollDice(1, 6), 6);
  log.EndStep();
  EXPECT_EQ(Summary(log), "Outer: 3 4 =7 5 =5 2 =2;Next: 6 =6;");

  // Cleared, it starts afresh and compares equal to a log that recorded the same.
  log.Clear();
  EXPECT_TRUE(log.Empty());
  RollLog same;
  for (RollLog* each : {&log, &same}) {
    each->BeginStep("Next");
    each->AddRoll(6, std::vector<int>{6}, 6);
    each->EndStep();
  }
  EXPECT_TRUE(log == same);
  same.AddChange("Age", "0", "1");
  EXPECT_TRUE(log == same);  // no step open: nothing added

  // Moved, by construction or assignment, it leaves an empty log behind that records afresh.
  RollLog moved = std::move(log);
  EXPECT_TRUE(moved == same);
  RollLog assigned;
  assigned = std::move(same);
  EXPECT_TRUE(assigned == moved);
  for (RollLog* left : {&log, &same}) {
    EXPECT_TRUE(left->Empty());
    EXPECT_TRUE(left->Texts().empty());
    left->BeginStep("Again");
    left->AddRoll(6, std::vector<int>{3}, 3);
    left->EndStep();
    EXPECT_EQ(Summary(*left), "Again: 3 =3;");
  }
}

// Every question is passed on with its answer, and logged with it while a step records; the
// dice the answering prompts roll are theirs, not the rules'.
// A description goes to the roll the rules just made, under the subject of the moment, and
// nowhere when the dice recorded nothing (a formula of no dice, a roll while paused).
TEST(RollLog, TheRulesDescribeTheRollTheyJustMade) {
  testing::ScriptedDice dice{2, 5, 3, 4};
  RollLog log;
  dice.SetLog(&log);
  log.BeginStep("RollSiblings");
  DiceFormula{1, 3, 1}.RollFor(dice, "T");
  log.GivesJoined("from ", -12, " to ", 2147483647);
  DiceFormula{0, 0, 1}.RollFor(dice, "A");  // no die: T's roll stays as described
  {
    const RollSubject subject(dice, "Sibling", 2);
    dice.RollFor("Sex", 1, 6);
    log.Pause();
    dice.RollFor("Answer", 1, 6);
    log.GivesJoined("paused ", 1);  // nothing, not even on the sex roll before
    log.Resume();
  }
  dice.RollFor("Siblings", 1, 6);
  if (RollLog* recording = dice.Recording()) recording->Gives("3").Again();
  log.EndStep();
  dice.SetLog(nullptr);

  std::vector<std::string> described;
  for (const RollLogEntry entry : log.StepEntries(0)) {
    const DiceRoll roll = log.RollOf(entry);
    described.push_back(std::string(roll.For) + " " + std::to_string(roll.Add) + " " + std::string(roll.Gives) +
                        (roll.Again ? " again" : ""));
  }
  EXPECT_EQ(described,
            (std::vector<std::string>{"T 1 from -12 to 2147483647", "Sibling 2 sex 0 ", "Siblings 0 3 again"}));
}

TEST(RollLog, RecordingPromptsPassEveryQuestionOnAndLogItsAnswer) {
  const std::vector<PickerEntry> entries = {{"Axe", 3}, {"Bow", 7}};
  testing::ScriptedPrompts answering;
  answering.ExpectInformation("Before the step.")
      .ExpectInformation("Note.")
      .ExpectWarning("Careful.")
      .ExpectWarningYesNo("Go on?", true)
      .ExpectConfirmYesNo("Sure?", false)
      .ExpectPickCode("Weapon", "Pick one.", 7, entries)
      .ExpectSavePath("Eva.txt", "/tmp/Eva.txt")
      .ExpectOpenPath("Kilnmark characters", "/tmp/Eva.kilnmark")
      .ExpectSaveDiscardCancel("Save the changes?", SaveChoice::Discard);
  RollLog log;
  RecordingPrompts prompts(answering, log);
  prompts.Information("Before the step.");
  log.BeginStep("Step");
  prompts.Information("Note.");
  prompts.Warning("Careful.");
  EXPECT_TRUE(prompts.WarningYesNo("Go on?"));
  EXPECT_FALSE(prompts.ConfirmYesNo("Sure?"));
  EXPECT_EQ(prompts.Pick("Weapon", "Pick one.", entries), 1);
  EXPECT_EQ(prompts.ChooseSavePath({"Text files", {"*.TXT"}, "txt", "Eva.txt", ""}), "/tmp/Eva.txt");
  EXPECT_EQ(prompts.ChooseOpenPath({"Kilnmark characters", {"*.kilnmark"}, ""}), "/tmp/Eva.kilnmark");
  EXPECT_EQ(prompts.SaveDiscardCancel("Save the changes?"), SaveChoice::Discard);
  log.EndStep();
  EXPECT_EQ(Summary(log), "Step: | Note. 0 | Careful. 0 | Go on? 1 | Sure? 0 | Pick one. 1 | Eva.txt 1;");
  const auto entriesOf = log.StepEntries(0);
  EXPECT_EQ(log.QuestionOf(entriesOf[4]).Title, "Weapon");
  EXPECT_EQ(log.QuestionOf(entriesOf[4]).Entries.size(), 2U);
  EXPECT_EQ(log.QuestionOf(entriesOf[5]).Path, "/tmp/Eva.txt");

  // Rolled while answering: not in the log.
  testing::ScriptedDice dice{2};
  dice.SetLog(&log);
  struct RollingAnswers : testing::ScriptedPrompts {
    Dice* dice = nullptr;
    int Pick(const std::string&, const std::string&, const std::vector<PickerEntry>&) override {
      return dice->RollDice(1, 2) - 1;
    }
  } rolling;
  rolling.dice = &dice;
  RecordingPrompts recorded(rolling, log);
  log.Clear();
  log.BeginStep("Step");
  EXPECT_EQ(recorded.Pick("Weapon", "Pick one.", entries), 1);
  log.EndStep();
  EXPECT_EQ(Summary(log), "Step: | Pick one. 1;");
}

}  // namespace
}  // namespace kilnmark
