#include "model/tables.h"

#include <gtest/gtest.h>

#include <vector>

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

// Tables of one to forty bands, of widths 1, 2, 3, 1, 2, 3 ...: every number from below the first
// band to past the last finds the band built to hold it.
TEST(BandValue, TablesOfEveryLengthFindTheBandOfEveryNumber) {
  for (int count = 1; count <= 40; ++count) {
    std::vector<Band<int>> bands;
    std::vector<int> bandOf = {-1};  // by number, from 0: the index of its band, -1 for none
    for (int band = 0; band < count; ++band) {
      bandOf.insert(bandOf.end(), band % 3 + 1, band);
      bands.push_back({static_cast<int>(bandOf.size()) - 1, band});
    }
    for (int n = -1; n <= static_cast<int>(bandOf.size()); ++n) {
      const int expected = n < 0 || n >= static_cast<int>(bandOf.size()) ? -1 : bandOf[static_cast<std::size_t>(n)];
      const int* value = BandValue<int>(bands, n);
      EXPECT_EQ(value == nullptr ? -1 : *value, expected) << count << " bands, n = " << n;
    }
  }
}

}  // namespace
}  // namespace kilnmark
