/*
 * Exercises lists of byte codes kept in fixed arrays, where codes stand in the order they were
 * added and the first 0 ends the list. So 0 can never be a code, and an array holds at most one
 * code fewer than its slots. The free functions work on the array directly, and the last test
 * holds CodeListAdder to the same answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// Codes 1 to 74 take slots 0 to 73; slot 74 must stay 0 to end the list.
TEST(CodeList, FullSkillListRefusesTheSeventyFifthCode) {
  TCharacter c;
  for (int code = 1; code <= 74; ++code) ASSERT_TRUE(AddCode(static_cast<Byte>(code), c.Skills, 74));
  EXPECT_FALSE(AddCode(200, c.Skills, 74));
  EXPECT_EQ(c.Skills[74], 0);
  EXPECT_EQ(CodeCount(c.Skills), 74u);
}

// With 3 slots the limit is 2 codes, whatever larger capacity the caller passes.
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
  // The cases remove the first, middle and last code, then an absent code, 0, and a code from an
  // empty list.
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

// Shifting 1, 2, 3 forward leaves a second 3 in slot 2, which must be cleared or the list would
// read 2, 3, 3.
TEST(CodeList, RemoveFromAFullListClearsItsLastSlot) {
  CodeList<4> list{};
  for (Byte code : {1, 2, 3}) AddCode(code, list, 3);
  RemoveCode(1, list);
  EXPECT_EQ(UsedCodes(list), (std::vector<Byte>{2, 3}));
  EXPECT_EQ(list[2], 0);
}

// The adder answers as AddCode and HasCode would on the same list, the list changing alike: held
// codes (the largest one too), 0, a full room, and codes left after the first 0.
TEST(CodeList, AdderAnswersAsAddCodeAndHasCode) {
  struct Case {
    std::vector<Byte> start;  // the list's slots as they are, a 0 ending its codes
    std::size_t capacity;
    std::vector<Byte> added;
  };
  // In the third case 2 is refused as held, 3 takes the last place, and 4 is refused for lack of
  // room.
  const Case cases[] = {
      {{}, 4, {7, 3, 7, 0, 255, 255, 9, 1}},
      {{5, 64, 255}, 10, {64, 63, 65, 255, 5, 6}},
      {{1, 2}, 3, {2, 3, 4, 1}},
      {{1, 0, 9, 0}, 6, {9, 2, 9, 3}},
  };
  for (const Case& test : cases) {
    CodeList<6> byAddCode{};
    std::copy(test.start.begin(), test.start.end(), byAddCode.begin());
    CodeList<6> byAdder = byAddCode;
    CodeListAdder adder(byAdder, test.capacity);
    for (const Byte code : test.added) {
      // Both questions come before the adds, because AddCode changes the list they are answered
      // from.
      const bool held = HasCode(code, byAddCode);
      EXPECT_EQ(adder.Holds(code), held) << "holds " << int(code);
      const bool room = CodeCount(byAddCode) < CodeListRoom(byAddCode, test.capacity);
      EXPECT_EQ(adder.HasRoom(), room) << "room before " << int(code);
      EXPECT_EQ(adder.Add(code), AddCode(code, byAddCode, test.capacity)) << "adding " << int(code);
      EXPECT_EQ(byAdder, byAddCode) << "after " << int(code);
    }
  }
}

}  // namespace
}  // namespace kilnmark
