#include <gtest/gtest.h>

#include <array>

#include "model/dice.h"
#include "scripted_dice.h"

namespace kilnmark {
namespace {

TEST(RollDice, BoundsAndDegenerateCounts) {
  RandomDice dice(12345);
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

TEST(RollDice, TwoTenSidedDiceAreTriangular) {
  RandomDice dice(7);
  std::array<int, 21> counts{};
  const int rolls = 100000;
  for (int roll = 0; roll < rolls; ++roll) ++counts[dice.RollDice(2, 10)];
  EXPECT_EQ(counts[0] + counts[1], 0);
  for (int total = 2; total <= 20; ++total) {
    const double expected = rolls * (10 - std::abs(total - 11)) / 100.0;
    EXPECT_NEAR(counts[total], expected, expected * 0.15 + 30) << total;
  }
}

TEST(RollDice, PercentileDieIsUniform) {
  RandomDice dice(99);
  std::array<int, 101> counts{};
  const int rolls = 200000;
  for (int roll = 0; roll < rolls; ++roll) ++counts[dice.RollDice(1, 100)];
  for (int face = 1; face <= 100; ++face) EXPECT_NEAR(counts[face], rolls / 100, 300) << face;
  int band = 0;
  for (int face = 83; face <= 88; ++face) band += counts[face];
  EXPECT_NEAR(band / double(rolls), 0.06, 0.005);
}

TEST(RollDice, SameSeedSameRolls) {
  RandomDice first(2024), second(2024);
  for (int roll = 0; roll < 100; ++roll) EXPECT_EQ(first.RollDice(1, 1000), second.RollDice(1, 1000));
}

// Every die takes one draw, a one-sided die too: after three one-sided dice the rolls go on as
// after three two-sided dice (a two-sided face needs exactly one draw).
TEST(RollDice, AOneSidedDieTakesItsDrawLikeAnyOther) {
  RandomDice oneSided(2024), twoSided(2024);
  EXPECT_EQ(oneSided.RollDice(3, 1), 3);
  twoSided.RollDice(3, 2);
  for (int roll = 0; roll < 20; ++roll) EXPECT_EQ(oneSided.RollDice(1, 1000), twoSided.RollDice(1, 1000)) << roll;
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
