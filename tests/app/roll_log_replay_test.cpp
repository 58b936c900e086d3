// The roll log is complete and harmless: replaying its inputs, faces and answers makes the same
// character, it explains that character, every roll in it says what it decided, and keeping it
// changes no roll.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "app/career_commands.h"
#include "app/character_commands.h"
#include "careers/career_progression.h"
#include "generation/driver.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "output/character_file.h"
#include "output/record_changes.h"
#include "output/roll_log_check.h"
#include "random_career_walk.h"
#include "recording_view.h"
#include "roll_log_replay.h"

namespace kilnmark {
namespace {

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
  void Command(AppState& app, testing::RecordingView& view) {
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
void Make(AppState& app, Making making, int number) {
  User user(static_cast<std::uint32_t>(number));
  testing::RecordingView view;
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
Made MadeOnSeed(Making making, int number, bool logged, RecordComparison compare = nullptr) {
  SplitMix64Dice dice(static_cast<std::uint64_t>(number) * 7919 + static_cast<int>(making));
  testing::RandomAnswers answers(dice);
  AppState app(dice, answers);
  if (logged && compare != nullptr) app.StartRollLog(compare);
  if (logged && compare == nullptr) StartRollLog(app);
  Make(app, making, number);
  return {CharacterFileText(app.Character, &app.Rolls), app.Rolls};
}

struct Run {
  Making making;
  int count;
};
constexpr Run Runs[] = {
    {Making::Npc, 1000}, {Making::Ordinary, 1000}, {Making::NpcWithCommands, 200}, {Making::OrdinaryWithCommands, 200}};

TEST(RollLog, ReplayingItsInputsFacesAndAnswersMakesTheSameCharacter) {
  for (const auto& [making, count] : Runs) {
    for (int number = 0; number < count; ++number) {
      const Made made = MadeOnSeed(making, number, true);
      // The log as the file keeps it is what is replayed.
      TCharacter read;
      RollLog kept;
      ASSERT_EQ(ReadCharacterFile(made.file, read, &kept), std::nullopt);
      ASSERT_TRUE(kept == made.rolls) << "character " << number << " of kind " << static_cast<int>(making) << ": "
                                      << (kept.Mismatch() ? kept.Mismatch()->Difference : "");

      testing::ScriptedDice dice;
      testing::ScriptedPrompts prompts;
      testing::ScriptFromRollLog(kept, dice, prompts);
      AppState replay(dice, prompts);
      StartRollLog(replay);
      testing::ReplayRollLog(kept, replay);
      ASSERT_EQ(CharacterFileText(replay.Character, &replay.Rolls), made.file)
          << "character " << number << " of kind " << static_cast<int>(making);
      ASSERT_EQ(dice.Remaining(), 0U);
      ASSERT_EQ(prompts.Remaining(), 0U);
    }
  }
}

// Each roll of every step and command says what it decided.
TEST(RollLog, EveryRollSaysWhatItDecides) {
  for (const auto& [making, count] : Runs) {
    for (int number = 0; number < count / 4; ++number) {
      const RollLog log = MadeOnSeed(making, number, true).rolls;
      for (std::size_t step = 0; step < log.StepCount(); ++step) {
        for (const RollLogEntry entry : log.StepEntries(step)) {
          if (entry.Kind != RollEntryKind::Roll) continue;
          ASSERT_FALSE(log.RollOf(entry).For.empty())
              << "a roll of step " << step + 1 << ", " << log.StepName(step) << ", character " << number << " of kind "
              << static_cast<int>(making);
        }
      }
    }
  }
}

TEST(RollLog, KeepingItChangesNoRoll) {
  for (const auto& [making, count] : Runs) {
    for (int number = 0; number < count / 4; ++number) {
      SplitMix64Dice unlogged(static_cast<std::uint64_t>(number) * 7919 + static_cast<int>(making));
      testing::RandomAnswers answers(unlogged);
      AppState app(unlogged, answers);
      Make(app, making, number);
      ASSERT_TRUE(app.Rolls.Empty());
      const Made logged = MadeOnSeed(making, number, true);
      TCharacter read;
      ASSERT_EQ(ReadCharacterFile(logged.file, read), std::nullopt);
      ASSERT_EQ(CharacterFileText(app.Character), CharacterFileText(read)) << "character " << number;
    }
  }
}

// The generation's steps compare the record only on the fields they name: comparing all of it
// after every step must find the same changes in the same steps.
TEST(RollLog, EveryGenerationStepNamesTheFieldsItChanges) {
  const RecordComparison wholeRecord = [](TCharacter& before, const TCharacter& after, RollLog& log, RecordFieldSet) {
    RecordChanges(before, after, log, RecordFieldSet::All());
  };
  for (const auto& [making, count] : Runs) {
    for (int number = 0; number < count; ++number) {
      ASSERT_TRUE(MadeOnSeed(making, number, true).rolls == MadeOnSeed(making, number, true, wholeRecord).rolls)
          << "character " << number << " of kind " << static_cast<int>(making);
    }
  }
}

}  // namespace
}  // namespace kilnmark
