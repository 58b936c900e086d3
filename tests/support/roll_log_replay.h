#pragma once
// Scripts dice and prompts with what a roll log recorded: every face in order, every question
// with its text, entries and answer. Running the same generation or command over them must make
// the same character, ask the same questions and use up both scripts; ReplayRollLog runs them as
// the log's inputs say.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/reroll.h"
#include "model/roll_log.h"
#include "model/roll_log_steps.h"
#include "output/record_changes.h"
#include "recording_view.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"

namespace kilnmark::testing {

inline void ScriptFromRollLog(const RollLog& log, ScriptedDice& dice, ScriptedPrompts& prompts) {
  std::vector<int> faces;
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    for (const RollLogEntry entry : log.StepEntries(step)) {
      if (entry.Kind == RollEntryKind::Roll) {
        const DiceRoll roll = log.RollOf(entry);
        faces.insert(faces.end(), roll.Faces.begin(), roll.Faces.end());
        continue;
      }
      if (entry.Kind != RollEntryKind::Question) continue;
      const LoggedQuestion& question = log.QuestionOf(entry);
      switch (question.Kind) {
        case QuestionKind::Information: prompts.ExpectInformation(question.Text); break;
        case QuestionKind::Warning: prompts.ExpectWarning(question.Text); break;
        case QuestionKind::WarningYesNo: prompts.ExpectWarningYesNo(question.Text, question.Answer != 0); break;
        case QuestionKind::ConfirmYesNo: prompts.ExpectConfirmYesNo(question.Text, question.Answer != 0); break;
        case QuestionKind::Pick:
          prompts.ExpectPickPosition(question.Title, question.Text, question.Answer, question.Entries);
          break;
        case QuestionKind::SavePath:
          prompts.ExpectSavePath(question.Text,
                                 question.Answer != 0 ? std::optional<std::string>(question.Path) : std::nullopt);
          break;
      }
    }
  }
  dice.Push(faces);
}

// Runs the generation and the commands of the log on the state, knowing nothing but what the log
// holds (RunLoggedGeneration and RunLoggedCommand). A step this cannot run fails the test.
inline void ReplayRollLog(const RollLog& log, AppState& app) {
  RecordingView view;
  ASSERT_TRUE(app.RollLogOn()) << "the replay counts the generation's steps in its own log";
  const std::optional<std::string> problem = RunLoggedGeneration(log, app);
  ASSERT_FALSE(problem) << *problem;
  for (std::size_t step = app.Rolls.StepCount(); step < log.StepCount(); ++step) {
    const std::optional<std::string> reason = RunLoggedCommand(log, step, app, view);
    ASSERT_FALSE(reason) << "step " << step + 1 << ", " << log.StepName(step) << ": " << *reason;
  }
}

// A state that has replayed the log on dice and prompts scripted from it, with its own log on.
struct LogReplay {
  explicit LogReplay(const RollLog& log) {
    ScriptFromRollLog(log, dice, prompts);
    StartRollLog(app);
    ReplayRollLog(log, app);
  }
  LogReplay(const LogReplay&) = delete;
  LogReplay& operator=(const LogReplay&) = delete;

  // Every face and every answer of the log was asked for.
  bool UsedUp() const { return dice.Remaining() == 0 && prompts.Remaining() == 0; }

  ScriptedDice dice;
  ScriptedPrompts prompts;
  AppState app{dice, prompts};
};

}  // namespace kilnmark::testing
