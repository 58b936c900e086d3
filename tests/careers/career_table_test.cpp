/*
 * Checks the career table's data and then CareerExitsFor, which works out the exits open to a
 * given character from a row, a race and the path so far. Small helpers cut the fixed-size skill
 * and exit lists down to their used entries so that rows can be compared as plain vectors. Some
 * tests sweep the whole table for a rule, others compare chosen rows with values written out here.
 * Careers are mostly given as bare codes, which are also positions in the table, so moving a row
 * means changing the expectations too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "careers/careers.h"
#include "careers/skills.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

// Both ends are included, and the result is empty when last is below first. Counting in int keeps
// the loop finite even for a last code of 255, where a Byte counter would wrap round to 0.
std::vector<Byte> Range(int first, int last) {
  std::vector<Byte> codes;
  for (int code = first; code <= last; ++code) codes.push_back(static_cast<Byte>(code));
  return codes;
}

// The rows whose advance schemes and skills are ours to write (every one must have both).
std::vector<Byte> RowsWrittenForThisGame() {
  // Single codes come first and the inclusive ranges after them, so the result is not sorted. Its
  // user checks each row by itself and does not depend on the order.
  std::vector<Byte> rows = {2, 107, 109, 137, 138};
  for (auto [first, last] :
       {std::pair{23, 30}, {55, 58}, {60, 64}, {66, 73}, {75, 80}, {82, 96}, {102, 105}, {111, 116}, {140, 175}}) {
    for (Byte code : Range(first, last)) rows.push_back(code);
  }
  return rows;
}

// A skill of 0 ends the list, so the position of the first one is the number of used entries. In a
// full list nothing is found and the count is the whole size.
int UsedSkillEntries(const TCareerRecord& row) {
  return static_cast<int>(std::ranges::find_if(row.SkillList, [](const TCareerSkill& s) { return s.Skill == 0; }) -
                          row.SkillList.begin());
}

std::vector<TCareerSkill> UsedSkills(const TCareerRecord& row) {
  return {row.SkillList.begin(), row.SkillList.begin() + UsedSkillEntries(row)};
}

// Unlike a skill list, an exit list may have gaps, so each slot is looked at and zeros are dropped
// wherever they stand. Slot order is kept, but slot positions are lost; tests that care about a
// position read Exits directly.
std::vector<Byte> Offered(const CareerExitList& exits) {
  std::vector<Byte> offered;
  for (Byte exit : exits) {
    if (exit != 0) offered.push_back(exit);
  }
  return offered;
}

// Order counts, and lists of different length are unequal.
bool SameSkills(const std::vector<TCareerSkill>& a, const std::vector<TCareerSkill>& b) {
  return std::ranges::equal(
      a, b, [](const TCareerSkill& x, const TCareerSkill& y) { return x.Skill == y.Skill && x.Chance == y.Chance; });
}

TEST(CareerTable, RowsCarryTheirOwnCodesAndTheEmptyRowsHoldNothing) {
  ASSERT_EQ(CareerTable().size(), 197u);
  // A row's position must equal its code, because the table is indexed by code.
  for (int code = 0; code < CareerCount; ++code) EXPECT_EQ(CareerTable()[code].Code, code);
  std::vector<Byte> empty = Range(FirstEmptyCareer, LastCareerCode);
  // Row 0 stands for having no career and must be as blank as the rows at the end.
  empty.push_back(NoCareer);
  for (Byte code : empty) {
    const TCareerRecord& row = CareerRow(code);
    SCOPED_TRACE(code);
    EXPECT_EQ(row.Class, NoCareerClass);
    EXPECT_EQ(row.Name, "");
    EXPECT_EQ(row.Advances, Profile{});
    EXPECT_EQ(UsedSkillEntries(row), 0);
    EXPECT_EQ(Offered(row.Exits), std::vector<Byte>{});
  }
  for (int code = 1; code < FirstEmptyCareer; ++code) EXPECT_NE(CareerName(static_cast<Byte>(code)), "") << code;
}

TEST(CareerTable, NamesAndClassNames) {
  EXPECT_EQ(CareerName(0), "");
  EXPECT_EQ(CareerName(177), "");
  EXPECT_EQ(CareerName(129), "Artisan (GlassMaker)");
  EXPECT_EQ(CareerName(1), "Agitator");
  EXPECT_EQ(CareerName(34), "Entertainer (Animal Act - Bear)");
  EXPECT_EQ(CareerName(176), "Witchhunter");
  EXPECT_EQ(CareerClassName(Warrior), "Warrior");
  EXPECT_EQ(CareerClassName(Ranger), "Ranger");
  EXPECT_EQ(CareerClassName(Rogue), "Rogue");
  EXPECT_EQ(CareerClassName(Academic), "Academic");
  EXPECT_EQ(CareerClassName(NoCareerClass), "");
}

// Being listed under its class is checked for each classed row, and the total rules out a listed
// row that has lost its class: 16 + 17 + 15 + 15 = 63.
TEST(CareerTable, OnlyTheSixtyThreeBasicCareersHaveAClass) {
  const std::vector<std::pair<Byte, std::vector<Byte>>> basic = {
      {Warrior, {26, 67, 68, 69, 70, 73, 74, 80, 83, 90, 92, 94, 95, 106, 107, 108}},
      {Ranger, {25, 27, 28, 56, 59, 62, 63, 72, 75, 79, 82, 85, 86, 87, 102, 105, 111}},
      {Rogue, {1, 23, 24, 31, 57, 58, 60, 66, 71, 76, 84, 88, 93, 97, 103}},
      {Academic, {2, 3, 29, 30, 55, 61, 64, 65, 77, 78, 89, 91, 96, 104, 110}},
  };
  int classed = 0;
  for (const TCareerRecord& row : CareerTable()) {
    if (row.Class == NoCareerClass) continue;
    ++classed;
    // The class is used as an index into the four lists below, which must therefore stay in class
    // code order; the assertion keeps that index in range.
    ASSERT_LT(row.Class, 4) << int(row.Code);
    EXPECT_TRUE(std::ranges::count(basic[row.Class].second, row.Code) == 1) << int(row.Code);
  }
  EXPECT_EQ(classed, 63);
}

TEST(CareerTable, RaceBarsAsListed) {
  // The flags are indexed by race code and 1 bars the race, so {1, 1, 0, 1} leaves a career open
  // to race 2 alone. Rows not listed here must bar nobody.
  const std::vector<std::pair<Byte, std::array<Byte, 4>>> barred = {
      {29, {0, 1, 1, 1}},  {30, {1, 1, 0, 1}},  {87, {1, 1, 0, 1}},
      {106, {1, 1, 0, 1}}, {154, {1, 1, 0, 1}}, {166, {1, 1, 0, 1}},
  };
  for (const TCareerRecord& row : CareerTable()) {
    const auto listed = std::ranges::find(barred, row.Code, [](const auto& entry) { return entry.first; });
    const std::array<Byte, 4> expected = listed == barred.end() ? std::array<Byte, 4>{} : listed->second;
    EXPECT_EQ(row.RaceBarred, expected) << int(row.Code);
    for (Byte race = 0; race < RaceCount; ++race) EXPECT_EQ(CareerOpenToRace(row.Code, race), expected[race] == 0);
  }
}

TEST(CareerTable, ExitsAreRowsAndOnlyEntertainerTypesMarkTheirOwnSlot) {
  for (const TCareerRecord& row : CareerTable()) {
    for (int slot = 0; slot < CareerExitSlots; ++slot) {
      const Byte exit = row.Exits[slot];
      // An entertainer type's own slot is its distance from the first type: code 34 has its marker
      // in slot 2, as the types start at 32.
      const bool ownEntertainerSlot = row.Code >= FirstEntertainerType && row.Code <= LastEntertainerType &&
                                      slot == row.Code - FirstEntertainerType;
      EXPECT_TRUE(exit < CareerCount || exit == OwnExitSlot) << int(row.Code) << " slot " << slot;
      EXPECT_EQ(exit == OwnExitSlot, ownEntertainerSlot) << int(row.Code) << " slot " << slot;
      // Row 0 is left out because its empty exits are 0, the same as its own code.
      if (row.Code != NoCareer) {
        EXPECT_NE(exit, row.Code) << int(row.Code);
      }
    }
  }
}

TEST(CareerTable, SkillListsAreShortEndedAndUseRealSkillsAndChances) {
  const std::set<int> chances = {5, 10, 20, 25, 30, 50, 75, 100};
  for (const TCareerRecord& row : CareerTable()) {
    SCOPED_TRACE(int(row.Code));
    const int used = UsedSkillEntries(row);
    EXPECT_LE(used, 16);
    std::set<Byte> seen;
    for (const TCareerSkill& entry : UsedSkills(row)) {
      EXPECT_LT(entry.Skill, SkillCount);
      EXPECT_TRUE(chances.contains(entry.Chance)) << int(entry.Skill) << " at " << entry.Chance;
      // insert reports false in second when the skill is already in the set, which catches a skill
      // listed twice in one row.
      EXPECT_TRUE(seen.insert(entry.Skill).second) << "twice: " << int(entry.Skill);
    }
    // Nothing hides behind the end of the list.
    for (int slot = used; slot < CareerSkillEntries; ++slot) EXPECT_EQ(row.SkillList[slot].Skill, 0);
  }
}

// The matches are gathered in table order and compared as a whole, so the expected pairs must be
// in ascending row order, and a second placeholder in the same row would fail.
TEST(CareerTable, ChoicePlaceholderStandsInExactlyFiveRows) {
  const std::vector<std::pair<Byte, int>> expected = {{74, 100}, {75, 75}, {109, 100}, {115, 100}, {169, 100}};
  std::vector<std::pair<Byte, int>> found;
  for (const TCareerRecord& row : CareerTable()) {
    for (const TCareerSkill& entry : UsedSkills(row)) {
      if (entry.Skill == SkillChoice) found.emplace_back(row.Code, entry.Chance);
    }
  }
  EXPECT_EQ(found, expected);
}

TEST(CareerTable, RowsWrittenForThisGameHaveFittingSchemesAndSkills) {
  // Characteristics in this set advance in tens, up to 40. The others advance in single points, up
  // to 8.
  const std::set<int> percentage = {WS, BS, I, Dex, Ld, Int, Cl, WP, Fel};
  for (Byte code : RowsWrittenForThisGame()) {
    SCOPED_TRACE(int(code));
    const TCareerRecord& row = CareerRow(code);
    EXPECT_NE(row.Advances, Profile{});
    EXPECT_GT(UsedSkillEntries(row), 0);
    for (int i = 0; i < ProfileSize; ++i) {
      const int advance = row.Advances[i];
      if (percentage.contains(i)) {
        EXPECT_TRUE(advance % 10 == 0 && advance >= 0 && advance <= 40) << "characteristic " << i;
      } else {
        EXPECT_TRUE(advance >= 0 && advance <= 8) << "characteristic " << i;
      }
    }
  }
}

// An entry written without a chance takes the default of TCareerSkill, which the comparison checks
// as well. Exits are listed without their empty slots. Rows 3 and 4 show a career and one of its
// trades: row 4 repeats the three skills, adds 105 at 25 and puts exit 118 in front of 26 and 57.
TEST(CareerTable, TellingRowsInFull) {
  struct Telling {
    Byte Code;
    Profile Advances;
    std::vector<TCareerSkill> Skills;
    std::vector<Byte> Exits;
  };
  const std::vector<Telling> rows = {
      {1, {0, 10, 10, 0, 0, 2, 10, 0, 0, 10, 0, 0, 0, 10}, {{124}, {125}}, {138, 144, 74}},
      {3, {0, 0, 0, 0, 0, 1, 10, 0, 10, 0, 0, 10, 0, 0}, {{63}, {202, 25}, {203, 25}}, {26, 57}},
      {4, {0, 0, 0, 0, 0, 1, 10, 0, 10, 0, 0, 10, 0, 0}, {{63}, {202, 25}, {203, 25}, {105, 25}}, {118, 26, 57}},
      {11, {0, 0, 0, 0, 0, 1, 10, 0, 10, 0, 0, 10, 0, 0}, {{63}, {202, 25}, {203, 25}}, {125, 26, 57}},
      {81,
       {0, 0, 20, 1, 0, 2, 0, 0, 0, 0, 0, 10, 0, 0},
       {{49}, {103}, {145}, {151}, {153}, {186}, {10, 10}},
       {29, 74, 84, 88, 168}},
      {100,
       {0, 10, 10, 0, 0, 2, 10, 0, 10, 0, 0, 0, 0, 10},
       {{50}, {139}, {148}, {153}, {154}, {68, 25}, {118}, {125, 50}, {194, 25}},
       {98, 99, 101, 151, 89, 104}},
      {133,
       {0, 0, 0, 1, 1, 2, 20, 0, 20, 10, 0, 10, 10, 10},
       {{63}, {98}, {134}, {137}, {140}, {27}, {24}},
       {118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 134, 135, 136}},
      {176,
       {0, 30, 30, 1, 1, 6, 30, 2, 20, 20, 10, 10, 40, 10},
       {{103}, {124}, {153}, {154}, {156}, {176}, {174}, {166}, {185}, {190}},
       {65, 174}},
  };
  for (const Telling& expected : rows) {
    SCOPED_TRACE(int(expected.Code));
    const TCareerRecord& row = CareerRow(expected.Code);
    EXPECT_EQ(row.Advances, expected.Advances);
    EXPECT_EQ(CareerAdvanceScheme(expected.Code), expected.Advances);
    EXPECT_TRUE(SameSkills(UsedSkills(row), expected.Skills));
    EXPECT_EQ(Offered(row.Exits), expected.Exits);
  }
  // The apprentice's first slot stays free for the trade row it is refined into.
  EXPECT_EQ(CareerRow(3).Exits[0], 0);
}

// Variants carry no class, so they do not count as basic careers, and they share the advances of
// their head. Where skills are copied, the head's must come first and in the same order, though a
// variant may add its own after them. Entertainer types need only have at least one skill.
TEST(CareerTable, FamilyVariantsTakeTheirHeadsSchemeAndSkills) {
  struct Family {
    Byte Head;
    std::vector<Byte> Variants;
    bool CopiesSkills;
  };
  const std::vector<Family> families = {
      {CareerArtisansApprentice, Range(FirstArtisanApprenticeTrade, LastArtisanApprenticeTrade), true},
      {CareerEntertainer, Range(FirstEntertainerType, LastEntertainerType), false},
      {CareerThief, Range(FirstThiefSpeciality, LastThiefSpeciality), true},
      {CareerArtisan, Range(FirstArtisanTrade, LastArtisanTrade), true},
  };
  for (const Family& family : families) {
    const std::vector<TCareerSkill> headSkills = UsedSkills(CareerRow(family.Head));
    for (Byte code : family.Variants) {
      SCOPED_TRACE(int(code));
      const TCareerRecord& row = CareerRow(code);
      EXPECT_EQ(row.Class, NoCareerClass);
      EXPECT_EQ(row.Advances, CareerRow(family.Head).Advances);
      const std::vector<TCareerSkill> skills = UsedSkills(row);
      if (family.CopiesSkills) {
        // Has to hold before the next line, which would otherwise read past the end of the shorter
        // list.
        ASSERT_GE(skills.size(), headSkills.size());
        EXPECT_TRUE(SameSkills({skills.begin(), skills.begin() + headSkills.size()}, headSkills));
      } else {
        EXPECT_GE(skills.size(), 1u);
      }
    }
  }
}

// The offset is 114, as rows 4 and 11 show with their first exits 118 and 125. The apprentice and
// artisan trades must therefore stay in the same order.
TEST(CareerTable, EveryApprenticeTradeLeadsFirstToItsArtisanTrade) {
  for (Byte code : Range(FirstArtisanApprenticeTrade, LastArtisanApprenticeTrade)) {
    const CareerExitList& exits = CareerRow(code).Exits;
    EXPECT_EQ(exits[0], code + ArtisanTradeOffset) << int(code);
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(CareerName(exits[0]).rfind("Artisan (", 0), 0u) << int(code);
  }
}

// Each member has a fixed slot, its distance from the first of the family. An artisan's own slot
// holds 0, so row 121 has 0 in slot 3, while an entertainer's holds OwnExitSlot.
TEST(CareerTable, ArtisanAndEntertainerRowsOfferEveryOtherMemberOfTheFamily) {
  for (Byte code : Range(FirstArtisanTrade, LastArtisanTrade)) {
    for (Byte other : Range(FirstArtisanTrade, LastArtisanTrade)) {
      EXPECT_EQ(CareerRow(code).Exits[other - FirstArtisanTrade], other == code ? 0 : other) << int(code);
    }
  }
  for (Byte code : Range(FirstEntertainerType, LastEntertainerType)) {
    for (Byte other : Range(FirstEntertainerType, LastEntertainerType)) {
      EXPECT_EQ(CareerRow(code).Exits[other - FirstEntertainerType], other == code ? OwnExitSlot : other) << int(code);
    }
  }
  // The 23 types fill slots 0 to 22, so slot 23 is the first for an exit outside the family.
  EXPECT_EQ(CareerRow(54).Exits[23], 165);
  EXPECT_EQ(CareerRow(53).Exits[23], 0);
  EXPECT_EQ(Offered(CareerRow(122).Exits).back(), 152);
}

struct ExitsCase {
  const char* Name;
  Byte Career;
  Byte Race;
  // Careers followed so far, in order. It may be left empty when the case does not depend on them.
  std::vector<Byte> Path;
  std::vector<Byte> Expected;  // the first slots of the result; the rest must be 0
};

class CareerExitsForTest : public ::testing::TestWithParam<ExitsCase> {};

// Path and expectation are copied into zeroed lists of fixed size, so comparing whole lists also
// proves that the remaining slots are 0. The copies do not check length: a case must fit within
// the path and exit slots.
TEST_P(CareerExitsForTest, OffersTheRowsExitsInSlotOrder) {
  const ExitsCase& c = GetParam();
  CodeList<CareerPathSlots> path{};
  std::ranges::copy(c.Path, path.begin());
  const CareerExitList result = CareerExitsFor(c.Career, c.Race, path);
  CareerExitList expected{};
  std::ranges::copy(c.Expected, expected.begin());
  EXPECT_EQ(result, expected);
}

// The leading 0 is the acrobat's own slot, whose marker CareerExitsFor turns into 0. Codes 33 to
// 54 follow in slots 1 to 22, and 97 is in slot 23.
std::vector<Byte> AcrobatExits() {
  std::vector<Byte> exits = {0};
  for (Byte code : Range(33, 54)) exits.push_back(code);
  exits.push_back(97);
  return exits;
}

// A closed exit becomes 0 in its slot and the later ones do not move up: a Human in row 106 gets
// {0} where a Dwarf gets 154. The path matters for row 176, where having been in 65 puts 139 in
// its place. An exit to the empty row 177 is passed on as it is. Case names become part of the
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Examples, CareerExitsForTest,
    ::testing::Values(
        ExitsCase{"HalflingWatchmanIsNotARoadwarden", 108, Halfling, {108}, {27, 157, 159, 165, 0}},
        ExitsCase{"HumanWatchmanMayBeARoadwarden", 108, Human, {108}, {27, 157, 159, 165, 86}},
        ExitsCase{"WitchhunterNeverAnInitiate", 176, Human, {94, 176}, {65, 174}},
        ExitsCase{"WitchhunterOnceAnInitiateReturnsAsCleric", 176, Human, {65, 1, 176}, {139, 174}},
        ExitsCase{"AcrobatSkipsItsOwnSlot", 32, Human, {32}, AcrobatExits()},
        ExitsCase{"DwarfTrollSlayerBecomesGiantSlayer", 106, Dwarf, {106}, {154}},
        ExitsCase{"HumanTrollSlayerHasNoWayOn", 106, Human, {106}, {0}},
        ExitsCase{"WizardsApprenticeOffersTheEmptyRow", 110, Human, {}, {23, 138, 31, 58, 60, 103, 177}},
        ExitsCase{
            "EngineerClosedToHalflingArtisans", 121, Halfling, {}, {118, 119, 120, 0,   122, 123, 124, 125, 126, 127,
                                                                    128, 129, 130, 131, 132, 133, 134, 135, 136, 0}},
        ExitsCase{"DwarfBuilderMayBecomeEngineer", 121, Dwarf, {}, {118, 119, 120, 0,   122, 123, 124, 125, 126, 127,
                                                                    128, 129, 130, 131, 132, 133, 134, 135, 136, 30}},
        ExitsCase{"NoCareerNoExits", 0, Human, {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kilnmark
