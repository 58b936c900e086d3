#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/career_commands.h"
#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "generation/driver.h"
#include "invariants.h"
#include "model/code_list.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

// A user answering every question and picker at random, by the same dice as the rules.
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
// advances or an acquired career skill. Returns its name for the failure message.
std::string RandomCareerCommand(AppState& app) {
  TCharacter& character = app.Character;
  const int command = app.Roll(1, 10);
  if (command == 1) {
    const Byte careerClass = static_cast<Byte>(app.Roll(1, 4) - 1);
    ChangeCareerClass(app, careerClass);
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
  ChangeCareer(app, static_cast<Byte>(exit.Code), true);
  return "exit to " + exit.Text;
}

TEST(CareerWalk, RandomCommandsOnGeneratedCharactersKeepTheRecordInvariants) {
  RandomDice dice(20260114);
  RandomAnswers answers(dice);
  AppState app(dice, answers);
  for (int walk = 0; walk < 1000; ++walk) {
    GenerateRandomNpc(app);
    app.Character.IsNPC = false;  // from here on the user drives the careers
    std::string path;
    for (int step = 0; step < 12; ++step) {
      path += RandomCareerCommand(app) + "; ";
      const auto broken = testing::BrokenRecordInvariants(app.Character);
      ASSERT_TRUE(broken.empty()) << "walk " << walk << " (" << app.Character.CareerPathText << ") after " << path
                                  << ": " << broken.front();
    }
  }
}

}  // namespace
}  // namespace kilnmark
