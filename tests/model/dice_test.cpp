#include <gtest/gtest.h>

#include <array>

#include "model/dice.h"
#include "model/roll_log.h"
#include "scripted_dice.h"

namespace kilnmark {
namespace {

// The program's dice and a batch character's dice hold to the same contract.
template <typename DiceKind>
class RollDice : public ::testing::Test {};
using DiceKinds = ::testing::Types<RandomDice, SplitMix64Dice>;
TYPED_TEST_SUITE(RollDice, DiceKinds);

TYPED_TEST(RollDice, BoundsAndDegenerateCounts) {
  TypeParam dice(12345);
  EXPECT_EQ(dice.RollDice(1, 1), 1);
  EXPECT_EQ(dice.RollDice(3, 1), 3);
  EXPECT_EQ(dice.RollDice(0, 6), 0);
  EXPECT_EQ(dice.RollDice(-2, 6), 0);
  for (int roll = 0; roll < 2000; ++roll) {
    const int total = dice.RollDice(3, 20);
    ASSERT_GE(total, 3);
    ASSERT_LE(total, 60);
  }
}

TYPED_TEST(RollDice, TwoTenSidedDiceAreTriangular) {
  TypeParam dice(7);
  std::array<int, 21> counts{};
  const int rolls = 100000;
  for (int roll = 0; roll < rolls; ++roll) ++counts[dice.RollDice(2, 10)];
  EXPECT_EQ(counts[0] + counts[1], 0);
  for (int total = 2; total <= 20; ++total) {
    const double expected = rolls * (10 - std::abs(total - 11)) / 100.0;
    EXPECT_NEAR(counts[total], expected, expected * 0.15 + 30) << total;
  }
}

TYPED_TEST(RollDice, PercentileDieIsUniform) {
  TypeParam dice(99);
  std::array<int, 101> counts{};
  const int rolls = 200000;
  for (int roll = 0; roll < rolls; ++roll) ++counts[dice.RollDice(1, 100)];
  for (int face = 1; face <= 100; ++face) EXPECT_NEAR(counts[face], rolls / 100, 300) << face;
  int band = 0;
  for (int face = 83; face <= 88; ++face) band += counts[face];
  EXPECT_NEAR(band / double(rolls), 0.06, 0.005);
}

TYPED_TEST(RollDice, SameSeedSameRolls) {
  TypeParam first(2024), second(2024);
  for (int roll = 0; roll < 100; ++roll) EXPECT_EQ(first.RollDice(1, 1000), second.RollDice(1, 1000));
}

// Every die takes one draw, a one-sided die too: after three one-sided dice the rolls go on as
// after three two-sided dice (a two-sided face needs exactly one draw).
TYPED_TEST(RollDice, AOneSidedDieTakesItsDrawLikeAnyOther) {
  TypeParam oneSided(2024), twoSided(2024);
  EXPECT_EQ(oneSided.RollDice(3, 1), 3);
  twoSided.RollDice(3, 2);
  for (int roll = 0; roll < 20; ++roll) EXPECT_EQ(oneSided.RollDice(1, 1000), twoSided.RollDice(1, 1000)) << roll;
}

// A log changes no face: rolled with a log, recording or not, the dice give what the same dice
// give without one, and the log holds each face as drawn.
TYPED_TEST(RollDice, ALogChangesNoFace) {
  TypeParam logged(31), plain(31);
  RollLog log;
  logged.SetLog(&log);
  const std::array<std::array<int, 2>, 5> rolls = {{{1, 6}, {2, 10}, {3, 1}, {1, 1000}, {4, 3}}};
  int loggedTotal = 0;
  for (const bool recording : {false, true, false}) {
    if (recording) log.BeginStep("Step");
    for (const auto& [count, sides] : rolls) {
      const int total = logged.RollDice(count, sides);
      EXPECT_EQ(total, plain.RollDice(count, sides)) << count << "D" << sides;
      if (recording) loggedTotal += total;
    }
    if (recording) log.EndStep();
  }
  int facesTotal = 0;
  for (const RollLogEntry entry : log.StepEntries(0))
    for (const int face : log.RollOf(entry).Faces) facesTotal += face;
  EXPECT_EQ(log.StepEntries(0).size(), rolls.size());
  EXPECT_EQ(facesTotal, loggedTotal);
}

// The generator's published reference outputs for the seed 1234567; a batch's bytes depend on them.
TEST(SplitMix64, GivesTheReferenceOutputsAndJumpsToAnyOfThem) {
  const std::uint64_t reference[] = {6457827717110365317u, 3203168211198807973u, 9817491932198370423u,
                                     4593380528125082431u, 16408922859458223821u};
  SplitMix64 generator(1234567);
  for (std::uint64_t n = 1; n <= std::size(reference); ++n) {
    EXPECT_EQ(generator(), reference[n - 1]) << n;
    EXPECT_EQ(SplitMix64::NthOutput(1234567, n), reference[n - 1]) << n;
  }
}

TEST(Seed, TimeOfDayFormula) {
  EXPECT_EQ(SeedFromTimeOfDay(0, 0, 0, 0), 0u);
  EXPECT_EQ(SeedFromTimeOfDay(0, 0, 1, 5), 1005u);
  EXPECT_EQ(SeedFromTimeOfDay(1, 2, 3, 4), ((1u * 60 + 2) * 60 + 3) * 1000 + 4);
  EXPECT_EQ(SeedFromTimeOfDay(23, 59, 59, 999), 86399999u);
  EXPECT_LT(TimeOfDaySeed(), 86400000u);
}

TEST(ScriptedDice, SumsFacesInOrder) {
  testing::ScriptedDice dice{3, 4, 10, 1};
  EXPECT_EQ(dice.RollDice(2, 10), 7);
  EXPECT_EQ(dice.RollDice(1, 10), 10);
  EXPECT_EQ(dice.RollDice(1, 2), 1);
  EXPECT_EQ(dice.Remaining(), 0u);
}

}  // namespace
}  // namespace kilnmark
