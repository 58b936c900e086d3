#include "app/reroll.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/career_commands.h"
#include "app/character_commands.h"
#include "careers/career_progression.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "model/roll_log_steps.h"
#include "output/record_changes.h"
#include "output/roll_log_check.h"

namespace kilnmark {
namespace {

// What a step of the old log holds for the replay: the faces in the order rolled with the sides
// of their dice, and the questions with their answers.
struct LoggedDie {
  int sides = 0;
  int face = 0;
};
struct StepScript {
  std::vector<LoggedDie> dice;
  std::vector<const LoggedQuestion*> questions;
};

std::vector<StepScript> ScriptsOf(const RollLog& log) {
  std::vector<StepScript> scripts(log.StepCount());
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    for (const RollLogEntry entry : log.StepEntries(step)) {
      if (entry.Kind == RollEntryKind::Roll) {
        const DiceRoll roll = log.RollOf(entry);
        for (const int face : roll.Faces) scripts[step].dice.push_back({roll.Sides, face});
      } else if (entry.Kind == RollEntryKind::Question) {
        scripts[step].questions.push_back(&log.QuestionOf(entry));
      }
    }
  }
  return scripts;
}

// Which step of the old log the replay is in, and whether it keeps that step's faces and answers.
struct ReplayPosition {
  const StepScript* script = nullptr;  // none: fresh dice and questions asked
  std::size_t nextDie = 0;
  std::size_t nextQuestion = 0;
  bool diceDiverged = false;  // a die unlike the logged one was asked for: the rest is fresh
  bool questionsDiverged = false;  // a question asked differently: the rest is asked

  void Enter(const StepScript* kept) { *this = ReplayPosition{kept}; }
};

// Dice giving a kept step its logged faces while it asks for dice of the same sides, and fresh
// ones for the rest of it and for every other step.
class ReplayDice : public Dice {
 public:
  ReplayDice(ReplayPosition& position, Dice& fresh) : position_(position), fresh_(fresh) {}

 protected:
  int RollDie(int sides) override {
    ReplayPosition& at = position_;
    if (at.script != nullptr && !at.diceDiverged && at.nextDie < at.script->dice.size()) {
      const LoggedDie& logged = at.script->dice[at.nextDie];
      if (logged.sides == sides && logged.face >= 1 && logged.face <= std::max(sides, 1)) {
        ++at.nextDie;
        return logged.face;
      }
    }
    if (at.script != nullptr) at.diceDiverged = true;
    return fresh_.RollDice(1, sides);
  }

 private:
  ReplayPosition& position_;
  Dice& fresh_;
};

// Prompts answering a kept step's questions as logged while each is asked as it was, and passing
// the rest on.
class ReplayPrompts : public Prompts {
 public:
  ReplayPrompts(ReplayPosition& position, Prompts& asking) : position_(position), asking_(asking) {}

  void Information(const std::string& text) override {
    if (!Logged(QuestionKind::Information, {}, text, {})) asking_.Information(text);
  }
  void Warning(const std::string& text) override {
    if (!Logged(QuestionKind::Warning, {}, text, {})) asking_.Warning(text);
  }
  bool WarningYesNo(const std::string& text) override {
    const LoggedQuestion* logged = Logged(QuestionKind::WarningYesNo, {}, text, {});
    return logged != nullptr ? logged->Answer != 0 : asking_.WarningYesNo(text);
  }
  bool ConfirmYesNo(const std::string& text) override {
    const LoggedQuestion* logged = Logged(QuestionKind::ConfirmYesNo, {}, text, {});
    return logged != nullptr ? logged->Answer != 0 : asking_.ConfirmYesNo(text);
  }
  int Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) override {
    const LoggedQuestion* logged = Logged(QuestionKind::Pick, title, prompt, entries);
    if (logged != nullptr && logged->Answer >= 0 && static_cast<std::size_t>(logged->Answer) < entries.size())
      return logged->Answer;
    return asking_.Pick(title, prompt, entries);
  }
  // A generation and its commands save nothing; should one ask, the user answers.
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest& request) override {
    return asking_.ChooseSavePath(request);
  }

 private:
  // The logged question next in the kept step when it is the one asked now; once one differs,
  // every later one of the step is asked.
  const LoggedQuestion* Logged(QuestionKind kind, std::string_view title, std::string_view text,
                               const std::vector<PickerEntry>& entries) {
    ReplayPosition& at = position_;
    if (at.script == nullptr || at.questionsDiverged) return nullptr;
    if (at.nextQuestion < at.script->questions.size()) {
      const LoggedQuestion& logged = *at.script->questions[at.nextQuestion];
      if (logged.Asks(kind, title, text, entries)) {
        ++at.nextQuestion;
        return &logged;
      }
    }
    at.questionsDiverged = true;
    return nullptr;
  }

  ReplayPosition& position_;
  Prompts& asking_;
};

// The step's code for the input, or -1.
int CodeOr(const RollLog& log, std::size_t step, std::string_view input) {
  return InputCode(log, step, input).value_or(-1);
}

// Why the command of the step would not do now what it did, or nothing.
std::optional<std::string> CommandNoLongerApplies(const RollLog& log, std::size_t step, const TCharacter& character) {
  const std::string_view name = log.StepName(step);
  if (name == CareerExitStep) {
    const int exit = CodeOr(log, step, ExitInput);
    const std::vector<PickerEntry> exits = CareerExitEntries(character);
    if (FindEntryByCode(exits, exit) < 0)
      return LoggedCodeText(static_cast<Byte>(exit), CodeKind::Career) + " is no longer an exit of " +
             LoggedCodeText(character.Career, CodeKind::Career);
  } else if (name == AcquireSkillStep) {
    const int skill = CodeOr(log, step, SkillInput);
    if (skill <= 0 || skill > 255 || !HasCode(static_cast<Byte>(skill), character.CareerSkills))
      return LoggedCodeText(static_cast<Byte>(skill), CodeKind::Skill) + " is no longer a career skill of " +
             LoggedCodeText(character.Career, CodeKind::Career);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RerollRefusal(const RollLog& log) {
  if (log.Empty()) return "it has no roll log";
  if (log.Mismatch()) return "its roll log does not match it";
  if (log.StepName(0) != FirstGenerationStep || !InputCode(log, 0, ModeInput))
    return "its roll log does not say how it was generated";
  return std::nullopt;
}

std::optional<std::string> RunLoggedGeneration(const RollLog& log, AppState& app, const StepObserver& observer) {
  if (log.Empty() || log.StepName(0) != FirstGenerationStep) return "the log begins with no generation";
  const std::optional<int> mode = InputCode(log, 0, ModeInput);
  const std::optional<int> race = InputCode(log, 0, RaceInput);
  const std::optional<int> gender = InputCode(log, 0, GenderInput);
  if (mode == RandomNpcMode) {
    GenerateRandomNpc(app, NpcChoiceFromLog(log), observer);
    return std::nullopt;
  }
  if (mode != OrdinaryMode || !race || !gender) return "the log does not say how the character was generated";
  ReadOptionInputs(log, 0, app.Options);
  ResetCharacter(app.Character);
  app.Character.IsNPC = false;
  GenerateCharacter(app, static_cast<Byte>(*race), static_cast<Byte>(*gender), observer);
  return std::nullopt;
}

std::optional<std::string> RunLoggedCommand(const RollLog& log, std::size_t step, AppState& app, CharacterView& view) {
  if (auto reason = CommandNoLongerApplies(log, step, app.Character)) return reason;
  const std::string_view name = log.StepName(step);
  if (name == CareerExitStep) {
    ChooseCareerExit(app, view, CodeOr(log, step, ExitInput));
  } else if (name == CareerClassStep) {
    CareerClassCommand(app, view, CodeOr(log, step, ClassInput));
  } else if (name == AdvanceStep) {
    std::array<bool, ProfileSize> ticked{};
    const int bits = InputCode(log, step, TickedInput).value_or(0);
    for (int i = 0; i < ProfileSize; ++i) ticked[i] = (bits & (1 << i)) != 0;
    TakeMarkedAdvances(app, ticked);
  } else if (name == AcquireSkillStep) {
    AcquireCareerSkill(app, CodeOr(log, step, SkillInput));
  } else if (name == ReligionStep) {
    ChooseReligion(app, CodeOr(log, step, GodInput));
  } else if (name == RenameStep && log.InputCount(step) > 0 && log.InputOf(step, 0).Name == TypedNameInput) {
    TypeNameCommand(app, std::string(log.InputOf(step, 0).Text));
  } else if (name == RenameStep) {
    RenameCharacterCommand(app);
  } else {
    return std::string(name) + " is no command";
  }
  return std::nullopt;
}

RerolledCharacter Reroll(const RollLog& log, CharacterParts fresh, Dice& freshDice, Prompts& prompts) {
  const std::vector<StepScript> scripts = ScriptsOf(log);
  ReplayPosition position;
  ReplayDice dice(position, freshDice);
  ReplayPrompts answers(position, prompts);
  AppState app(dice, answers);
  StartRollLog(app);

  // The generation's steps are the log's first ones, in the driver's order.
  std::size_t step = 0;
  const auto enterStep = [&](std::string_view name) {
    const std::optional<CharacterPart> part = PartOfStep(name);
    const bool kept =
        step < scripts.size() && log.StepName(step) == name && !(part && fresh.test(static_cast<std::size_t>(*part)));
    position.Enter(kept ? &scripts[step] : nullptr);
    ++step;
  };
  RerolledCharacter result;
  if (auto problem = RunLoggedGeneration(log, app, enterStep)) {
    result.StoppedBefore = *problem;
    return result;
  }
  UnshownView view;
  for (; step < log.StepCount(); ++step) {
    position.Enter(&scripts[step]);
    if (auto reason = RunLoggedCommand(log, step, app, view)) {
      result.StoppedBefore =
          std::string(LoggedStepLabel(log.StepName(step))) + " (step " + std::to_string(step + 1) + "): " + *reason;
      break;
    }
  }
  for (const auto& earlier : log.Rerolls()) app.Rolls.AddReroll(earlier);
  app.Rolls.AddReroll(PartNames(fresh));
  result.Character = std::move(app.Character);
  result.Rolls = std::move(app.Rolls);
  return result;
}

std::optional<std::string> RerollUnavailable(const AppState& app) {
  if (!app.CharacterShown) return NoCharacterToReroll;
  if (auto refusal = RerollRefusal(app.Rolls)) return "This character cannot be rerolled: " + *refusal + ".";
  return std::nullopt;
}

std::string RerollStoppedQuestion(const std::string& stoppedBefore) {
  return "The commands after the generation stop before\r" + stoppedBefore + ".\r\rKeep the rerolled character?";
}

bool RerollCommand(AppState& app, CharacterView& view, CharacterParts fresh) {
  if (fresh.none() || RerollUnavailable(app)) return false;
  RerolledCharacter rerolled = Reroll(app.Rolls, fresh, app.dice, app.prompts);
  if (!rerolled.StoppedBefore.empty() && !app.prompts.WarningYesNo(RerollStoppedQuestion(rerolled.StoppedBefore)))
    return false;
  if (app.keeper != nullptr) app.keeper->KeepLeaving(app);
  HideCharacter(app, view);
  app.Character = std::move(rerolled.Character);
  app.Rolls = std::move(rerolled.Rolls);
  ShowCharacter(app, view);
  return true;
}

}  // namespace kilnmark
