/*
 * Checks the movement table as numbers and as shown texts. Yards are tested by formula for every
 * row, miles per hour as exact texts for a few chosen rows, and a movement outside the table must
 * give no row and empty texts.
 */
#include "output/movement.h"

#include <gtest/gtest.h>

#include <climits>

namespace kilnmark {
namespace {

TEST(MovementTable, YardsFollowTheMultiplesOfMovementAndEverySpeedIsGiven) {
  for (int m = MinMovement; m <= MaxMovement; ++m) {
    SCOPED_TRACE(m);
    const MovementRow* row = MovementRowFor(m);
    ASSERT_NE(row, nullptr);
    // Compares addresses, so the lookup must return the table's own entry and not a copy; movement
    // 4 sits at index 3.
    EXPECT_EQ(row, &MovementRates()[m - 1]);
    // A minute is six times ten seconds, so the factors 2, 4 and 16 become 12, 24 and 96. Movement
    // 4 runs 64 yards in ten seconds and 384 in a minute.
    EXPECT_EQ(row->Cautious.YardsPer10Seconds, 2 * m);
    EXPECT_EQ(row->Cautious.YardsPerMinute, 12 * m);
    EXPECT_EQ(row->Standard.YardsPer10Seconds, 4 * m);
    EXPECT_EQ(row->Standard.YardsPerMinute, 24 * m);
    EXPECT_EQ(row->Running.YardsPer10Seconds, 16 * m);
    EXPECT_EQ(row->Running.YardsPerMinute, 96 * m);
    EXPECT_FALSE(row->Cautious.MilesPerHour.empty());
    EXPECT_FALSE(row->Standard.MilesPerHour.empty());
    EXPECT_FALSE(row->Running.MilesPerHour.empty());
  }
}

TEST(MovementTable, ShownTextsOfTellingRows) {
  struct Case {
    int m;
    MovementRowTexts expected;
  };
  // Rows 1 and 20 are the two ends of the table.
  const Case cases[] = {
      {1, {{"2", "12", "½"}, {"4", "24", "1"}, {"16", "96", "3½"}}},
      {4, {{"8", "48", "1¾"}, {"16", "96", "3½"}, {"64", "384", "14¼"}}},
      {11, {{"22", "132", "5"}, {"44", "264", "9¾"}, {"176", "1056", "39½"}}},
      {20, {{"40", "240", "9"}, {"80", "480", "18"}, {"320", "1920", "71½"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    const MovementRowTexts texts = MovementTextsFor(c.m);
    for (auto [actual, expected] :
         {std::pair{&texts.Cautious, &c.expected.Cautious}, std::pair{&texts.Standard, &c.expected.Standard},
          std::pair{&texts.Running, &c.expected.Running}}) {
      EXPECT_EQ(actual->YardsPer10Seconds, expected->YardsPer10Seconds);
      EXPECT_EQ(actual->YardsPerMinute, expected->YardsPerMinute);
      EXPECT_EQ(actual->MilesPerHour, expected->MilesPerHour);
    }
  }
}

TEST(MovementTable, MovementOutsideTheTableHasNoRowAndEmptyTexts) {
  // 0 and 21 lie just past the ends. For INT_MIN, m - 1 would overflow, so the range has to be
  // checked before an index is formed.
  for (const int m : {0, -1, 21, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(MovementRowFor(m), nullptr);
    const MovementRowTexts texts = MovementTextsFor(m);
    for (const MovementPaceTexts* pace : {&texts.Cautious, &texts.Standard, &texts.Running}) {
      EXPECT_EQ(pace->YardsPer10Seconds, "");
      EXPECT_EQ(pace->YardsPerMinute, "");
      EXPECT_EQ(pace->MilesPerHour, "");
    }
  }
}

}  // namespace
}  // namespace kilnmark
