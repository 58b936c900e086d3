#include "app/print_scaling.h"

#include <gtest/gtest.h>

namespace kilnmark {
namespace {

TEST(ScaledPrintSize, FitsThePageKeepingProportions) {
  struct Case {
    PixelSize image, page, expected;
  };
  const Case cases[] = {
      // A wide window on a portrait page: full width, height by proportion (632 * 4800 / 632 ...).
      {{632, 453}, {4800, 6800}, {4800, 3441}},  // 453 * 4800 / 632 = 3440.5 -> 3441
      // A tall image on a landscape page: full height.
      {{300, 600}, {1000, 800}, {400, 800}},
      // Exactly the page's proportions: the width test is "less than", so full width.
      {{100, 200}, {500, 1000}, {500, 1000}},
      // Rounding of the width at full height: 333 * 1000 / 1000 is exact; 1 * 1000 / 3 = 333.3 -> 333.
      {{1, 3}, {1000, 1000}, {333, 1000}},
      {{2, 3}, {1000, 1000}, {667, 1000}},
      {{0, 3}, {1000, 1000}, {0, 0}},
      {{3, 3}, {0, 1000}, {0, 0}},
  };
  for (const Case& c : cases) {
    const PixelSize got = ScaledPrintSize(c.image, c.page);
    EXPECT_EQ(got, c.expected) << c.image.Width << "x" << c.image.Height << " on " << c.page.Width << "x"
                               << c.page.Height << " gave " << got.Width << "x" << got.Height;
  }
}

}  // namespace
}  // namespace kilnmark
