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
#include "roll_log_replay.h"
#include "seeded_characters.h"

namespace kilnmark {
namespace {

using testing::Made;
using testing::MadeOnSeed;
using testing::Making;

constexpr testing::SeededRun Runs[] = {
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

      const testing::LogReplay replay(kept);
      ASSERT_EQ(CharacterFileText(replay.app.Character, &replay.app.Rolls), made.file)
          << "character " << number << " of kind " << static_cast<int>(making);
      ASSERT_TRUE(replay.UsedUp());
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
