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

#include "app/career_commands.h"
#include "app/character_commands.h"
#include "generation/driver.h"
#include "model/roll_log.h"
#include "model/roll_log_steps.h"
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
// holds: the first step's mode, race, gender and options, then each later command by its step's
// name and inputs. A step this cannot run fails the test.
inline void ReplayRollLog(const RollLog& log, AppState& app) {
  RecordingView view;
  const auto code = [&](std::size_t step, std::string_view input) { return InputCode(log, step, input); };
  ASSERT_TRUE(app.RollLogOn()) << "the replay counts the generation's steps in its own log";
  ASSERT_FALSE(log.Empty());
  ASSERT_EQ(log.StepName(0), FirstGenerationStep);
  const std::optional<int> race = code(0, RaceInput);
  const std::optional<int> gender = code(0, GenderInput);
  if (code(0, ModeInput) == RandomNpcMode) {
    NpcChoice fixed;
    if (race) fixed.Race = static_cast<Byte>(*race);
    if (gender) fixed.Gender = static_cast<Byte>(*gender);
    GenerateRandomNpc(app, fixed);
  } else {
    ASSERT_EQ(code(0, ModeInput), OrdinaryMode);
    ASSERT_TRUE(race && gender);
    ReadOptionInputs(log, 0, app.Options);
    ResetCharacter(app.Character);
    app.Character.IsNPC = false;
    GenerateCharacter(app, static_cast<Byte>(*race), static_cast<Byte>(*gender));
  }
  for (std::size_t step = app.Rolls.StepCount(); step < log.StepCount(); ++step) {
    const std::string_view name = log.StepName(step);
    if (name == CareerExitStep) {
      ChooseCareerExit(app, view, code(step, ExitInput).value_or(-1));
    } else if (name == CareerClassStep) {
      CareerClassCommand(app, view, code(step, ClassInput).value_or(-1));
    } else if (name == AdvanceStep) {
      std::array<bool, ProfileSize> ticked{};
      const int bits = code(step, TickedInput).value_or(0);
      for (int i = 0; i < ProfileSize; ++i) ticked[i] = (bits & (1 << i)) != 0;
      TakeMarkedAdvances(app, ticked);
    } else if (name == AcquireSkillStep) {
      AcquireCareerSkill(app, code(step, SkillInput).value_or(-1));
    } else if (name == ReligionStep) {
      ChooseReligion(app, code(step, GodInput).value_or(-1));
    } else if (name == RenameStep && log.InputCount(step) > 0) {
      ASSERT_EQ(log.InputOf(step, 0).Name, TypedNameInput);
      TypeNameCommand(app, std::string(log.InputOf(step, 0).Text));
    } else if (name == RenameStep) {
      RenameCharacterCommand(app);
    } else {
      FAIL() << "step " << step + 1 << ", " << name << ", is no command";
    }
  }
}

}  // namespace kilnmark::testing
