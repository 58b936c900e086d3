/*
 * Checks how ShortText writes numbers and what it drops when its fixed room runs out.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/short_text.h"

namespace kilnmark {
namespace {

TEST(ShortText, NumbersAreWrittenAsToStringWritesThem) {
  for (const int number : {0, 7, -7, 10, 1234, -98765, INT_MAX, INT_MIN}) {
    std::string text = "kept room";
    ShortText<16>().Add('[').AddNumber(number).Add("]").AssignTo(text);
    EXPECT_EQ(text, "[" + std::to_string(number) + "]");
  }
}

TEST(ShortText, PiecesPastTheRoomAreCutAndANumberLeftOutWhole) {
  std::string text;
  // After "abcd" two places remain: 123 needs three and is skipped, then "efgh" is cut to "ef".
  ShortText<6>().Add("abcd").AddNumber(123).Add("efgh").AssignTo(text);
  EXPECT_EQ(text, "abcdef");
  ShortText<4>().AddNumber(1234).Add('x').AssignTo(text);
  EXPECT_EQ(text, "1234");
}

}  // namespace
}  // namespace kilnmark
