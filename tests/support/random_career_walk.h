#pragma once
// A user who answers at random and drives a generated character through random career commands:
// exits, class changes, advances and acquired skills, by the same dice as the rules, each a
// command of the window.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/career_commands.h"
#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "model/app_state.h"
#include "model/code_list.h"
#include "model/prompts.h"
#include "recording_view.h"

namespace kilnmark::testing {

class RandomAnswers : public Prompts {
 public:
  explicit RandomAnswers(Dice& dice) : dice_(dice) {}
  void Information(const std::string&) override {}
  void Warning(const std::string&) override {}
  bool WarningYesNo(const std::string&) override { return Yes(); }
  bool ConfirmYesNo(const std::string&) override { return Yes(); }
  int Pick(const std::string&, const std::string&, const std::vector<PickerEntry>& entries) override {
    return dice_.RollDice(1, static_cast<int>(entries.size())) - 1;
  }
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest&) override { return std::nullopt; }

 private:
  bool Yes() { return dice_.RollDice(1, 2) == 1; }
  Dice& dice_;
};

// One command of the window at random: mostly a career exit, now and then a class change, the
// advances or an acquired career skill. Returns its name for a failure message.
inline std::string RandomCareerCommand(AppState& app) {
  TCharacter& character = app.Character;
  RecordingView view;
  const int command = app.Roll(1, 10);
  if (command == 1) {
    const Byte careerClass = static_cast<Byte>(app.Roll(1, 4) - 1);
    CareerClassCommand(app, view, careerClass);
    return "class change to " + CareerClassName(careerClass);
  }
  if (command == 2) {
    std::array<bool, ProfileSize> every{};
    every.fill(true);
    TakeMarkedAdvances(app, every);
    return "advances";
  }
  if (command == 3 && character.CareerSkills[0] != 0) {
    const auto held = HeldCodes(character.CareerSkills);
    const Byte skill = held[static_cast<std::size_t>(app.Roll(1, static_cast<int>(held.size())) - 1)];
    AcquireCareerSkill(app, skill);
    return "acquiring skill " + std::to_string(skill);
  }
  const std::vector<PickerEntry> exits = CareerExitEntries(character);
  if (exits.empty()) return "no exit";
  const PickerEntry& exit = exits[static_cast<std::size_t>(app.Roll(1, static_cast<int>(exits.size())) - 1)];
  ChooseCareerExit(app, view, exit.Code);
  return "exit to " + exit.Text;
}

}  // namespace kilnmark::testing
