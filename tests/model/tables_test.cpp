#include "model/tables.h"

#include <gtest/gtest.h>

#include "scripted_dice.h"

namespace kilnmark {
namespace {

using testing::ScriptedDice;

TEST(DiceFormula, RollsItsDiceAndAddsThePlus) {
  ScriptedDice dice{3, 4, 1};
  EXPECT_EQ((DiceFormula{2, 4, -3}.RollFor(dice, "Test")), 4);
  EXPECT_EQ((DiceFormula{1, 6, 15}.RollFor(dice, "Test")), 16);
  EXPECT_EQ((DiceFormula{0, 0, 7}.RollFor(dice, "Test")), 7);  // fixed: no die is rolled
  EXPECT_EQ((DiceFormula{2, 10, 20}.Lowest()), 22);
}

TEST(BandValue, EachNumberFindsTheBandThatHoldsItAndNothingOutsideTheBands) {
  constexpr Band<char> bands[] = {{1, 'a'}, {5, 'b'}, {6, 'c'}};
  const struct {
    int n;
    char value;  // 0: no band
  } cases[] = {{0, 0}, {-3, 0}, {1, 'a'}, {2, 'b'}, {5, 'b'}, {6, 'c'}, {7, 0}};
  for (const auto& c : cases) {
    const char* value = BandValue<char>(bands, c.n);
    EXPECT_EQ(value == nullptr ? 0 : *value, c.value) << c.n;
  }
  EXPECT_EQ(BandValue<char>({}, 1), nullptr);
}

}  // namespace
}  // namespace kilnmark
