#pragma once
// Characters made on seeded dice as a user would make them: random NPCs and ordinary generations
// with options drawn at random, each maybe taken through the window's later commands.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/career_commands.h"
#include "app/character_commands.h"
#include "careers/career_progression.h"
#include "generation/driver.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "output/character_file.h"
#include "output/record_changes.h"
#include "random_career_walk.h"
#include "recording_view.h"

namespace kilnmark::testing {

enum class Making { Npc, Ordinary, NpcWithCommands, OrdinaryWithCommands };

// What the user does, decided by dice of the user's own, so that a replay does the same: the
// options and the race and gender of an ordinary generation, and the commands after it.
class User {
 public:
  explicit User(std::uint32_t seed) : dice_(seed) {}

  int Roll(int sides) { return std::uniform_int_distribution<int>(1, sides)(dice_); }
  bool Coin() { return Roll(2) == 1; }

  void ChooseOptions(GenerationOptions& options) {
    options.RandomBirth = Coin();
    options.RandomName = Coin();
    options.AgeChoice = Roll(3);
    options.Age = 15 + Roll(40);
    options.WeightGen = Coin();
    options.WeightMods = Coin();
    options.DistCharGen = Coin();
    options.RandomClass = Coin();
    options.RandomCareer = Coin();
  }

  // One command of the window: a career exit most often, and every other command now and then.
  void Command(AppState& app, RecordingView& view) {
    switch (Roll(9)) {
      case 1: CareerClassCommand(app, view, Roll(4) - 1); return;
      case 2: {
        std::array<bool, ProfileSize> ticked{};
        for (bool& tick : ticked) tick = Coin();
        TakeMarkedAdvances(app, ticked);
        return;
      }
      case 3: {
        const auto held = HeldCodes(app.Character.CareerSkills);
        AcquireCareerSkill(app,
                           held.empty() ? -1 : held[static_cast<std::size_t>(Roll(static_cast<int>(held.size())) - 1)]);
        return;
      }
      case 4: ChooseReligion(app, Roll(GodCount) - 1); return;
      case 5: RenameCharacterCommand(app); return;
      case 6: {
        // A name typed key by key, sometimes all taken back.
        const std::string original = app.Character.Name;
        const std::string typed = original.substr(0, static_cast<std::size_t>(Roll(4))) + "ae";
        for (std::size_t keys = 0; keys <= typed.size(); ++keys) TypeNameCommand(app, typed.substr(0, keys));
        if (Coin()) TypeNameCommand(app, original);
        return;
      }
      default: {
        const std::vector<PickerEntry> exits = CareerExitEntries(app.Character);
        if (!exits.empty())
          ChooseCareerExit(app, view, exits[static_cast<std::size_t>(Roll(static_cast<int>(exits.size())) - 1)].Code);
      }
    }
  }

 private:
  std::mt19937 dice_;
};

// Makes character `number` of the kind on the state's dice and prompts, with the user's choices
// drawn from the number too. An ordinary character's commands ask where an NPC's roll.
// How many characters of a kind a test makes.
struct SeededRun {
  Making making;
  int count;
};

inline void Make(AppState& app, Making making, int number) {
  User user(static_cast<std::uint32_t>(number));
  RecordingView view;
  if (making == Making::Ordinary || making == Making::OrdinaryWithCommands) {
    user.ChooseOptions(app.Options);
    const Byte race = static_cast<Byte>(user.Roll(RaceCount) - 1);
    const Byte gender = static_cast<Byte>(user.Roll(2) - 1);
    ResetCharacter(app.Character);
    app.Character.IsNPC = false;
    GenerateCharacter(app, race, gender);
  } else {
    GenerateRandomNpc(app);
  }
  if (making == Making::NpcWithCommands || making == Making::OrdinaryWithCommands) {
    for (int command = 0; command < 10; ++command) user.Command(app, view);
  }
}

struct Made {
  std::string file;  // the character file with its log
  RollLog rolls;
};

// The character made on seeded dice, answered at random, with the log on or off; on, the records
// are compared with `compare` when given.
inline Made MadeOnSeed(Making making, int number, bool logged, RecordComparison compare = nullptr) {
  SplitMix64Dice dice(static_cast<std::uint64_t>(number) * 7919 + static_cast<int>(making));
  RandomAnswers answers(dice);
  AppState app(dice, answers);
  if (logged && compare != nullptr) app.StartRollLog(compare);
  if (logged && compare == nullptr) StartRollLog(app);
  Make(app, making, number);
  return {CharacterFileText(app.Character, &app.Rolls), app.Rolls};
}

}  // namespace kilnmark::testing
