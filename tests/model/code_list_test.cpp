#include <gtest/gtest.h>

#include <vector>

#include "code_lists.h"
#include "model/character.h"
#include "model/code_list.h"

namespace kilnmark {
namespace {

using testing::UsedCodes;

TEST(CodeList, AddRefusesZeroAndRepeatsAndKeepsOrder) {
  CodeList<5> list{};
  EXPECT_TRUE(AddCode(7, list, 4));
  EXPECT_TRUE(AddCode(3, list, 4));
  EXPECT_FALSE(AddCode(7, list, 4));
  EXPECT_FALSE(AddCode(0, list, 4));
  EXPECT_EQ(UsedCodes(list), (std::vector<Byte>{7, 3}));
  EXPECT_TRUE(HasCode(3, list));
  EXPECT_FALSE(HasCode(9, list));
  EXPECT_FALSE(HasCode(0, list));
}

TEST(CodeList, FullSkillListRefusesTheSeventyFifthCode) {
  TCharacter c;
  for (int code = 1; code <= 74; ++code) ASSERT_TRUE(AddCode(static_cast<Byte>(code), c.Skills, 74));
  EXPECT_FALSE(AddCode(200, c.Skills, 74));
  EXPECT_EQ(c.Skills[74], 0);
  EXPECT_EQ(CodeCount(c.Skills), 74u);
}

TEST(CodeList, CapacityLargerThanTheArrayStillLeavesTheEndMarker) {
  CodeList<3> list{};
  EXPECT_TRUE(AddCode(1, list, 10));
  EXPECT_TRUE(AddCode(2, list, 10));
  EXPECT_FALSE(AddCode(3, list, 10));
  EXPECT_EQ(list[2], 0);
}

TEST(CodeList, RemoveShiftsLaterCodesForward) {
  struct Case {
    std::vector<Byte> before;
    Byte removed;
    std::vector<Byte> after;
  };
  const Case cases[] = {
      {{4, 5, 6}, 4, {5, 6}},    {{4, 5, 6}, 5, {4, 6}},    {{4, 5, 6}, 6, {4, 5}},
      {{4, 5, 6}, 9, {4, 5, 6}}, {{4, 5, 6}, 0, {4, 5, 6}}, {{}, 4, {}},
  };
  for (const Case& test : cases) {
    CodeList<4> list{};
    for (Byte code : test.before) AddCode(code, list, 3);
    RemoveCode(test.removed, list);
    EXPECT_EQ(UsedCodes(list), test.after) << "removing " << int(test.removed);
    for (std::size_t slot = test.after.size(); slot < list.size(); ++slot) EXPECT_EQ(list[slot], 0);
  }
}

TEST(CodeList, RemoveFromAFullListClearsItsLastSlot) {
  CodeList<4> list{};
  for (Byte code : {1, 2, 3}) AddCode(code, list, 3);
  RemoveCode(1, list);
  EXPECT_EQ(UsedCodes(list), (std::vector<Byte>{2, 3}));
  EXPECT_EQ(list[2], 0);
}

}  // namespace
}  // namespace kilnmark
