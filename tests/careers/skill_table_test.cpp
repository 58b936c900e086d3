/*
 * Pins the skill table that the career rules index by code: its size, a sample of names, and which
 * descriptions are real rule texts, pending or blank. The tests only read the table, so they share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "careers/skills.h"

namespace kilnmark {
namespace {

TEST(SkillTable, NamesByCode) {
  ASSERT_EQ(SkillNames.size(), 206u);
  const std::pair<Byte, const char*> names[] = {
      {0, "None"},
      {1, "Choice - Depends on career"},
      {72, "Flee!"},
      {125, "Read/Write"},
      {18, "Arcane Language - Magick (Necromantic)"},
      {139, "Secret Language - Thieves' Tongue"},
      {167, "Specialist Weapon - Two-handed Weapons"},
      {205, "Wrestling"},
  };
  for (const auto& [code, name] : names) EXPECT_EQ(SkillName(code), name) << int(code);
  for (int code = 0; code < SkillCount; ++code) EXPECT_FALSE(SkillNames[code].empty()) << code;
}

// Each row must sit at the index equal to its own code, since lookups go by position.
TEST(SkillTable, RowsCopyTheirCodesAndNames) {
  ASSERT_EQ(SkillTable().size(), 206u);
  for (int code = 0; code < SkillCount; ++code) {
    EXPECT_EQ(SkillTable()[code].Code, code);
    EXPECT_EQ(SkillTable()[code].Name, SkillNames[code]);
  }
}

TEST(SkillTable, DescriptionsArePendingExceptTheRuleTextsAndTheEmptyOnes) {
  // Starts at 13 because codes 2 to 12 carry the rule texts, which the next test measures.
  for (int code = 13; code < SkillCount; ++code) {
    if (code == 18 || code == 45) continue;
    EXPECT_EQ(SkillDescription(static_cast<Byte>(code)), "TBD") << code;
  }
  for (Byte code : {0, 1, 18, 45}) EXPECT_EQ(SkillDescription(code), "") << int(code);
}

TEST(SkillTable, RuleTextsHaveTheirLengthsAndWindowsLineBreaks) {
  // Lengths count characters, so each line break adds two.
  const std::pair<Byte, std::size_t> lengths[] = {{2, 777},  {3, 345}, {4, 199},  {5, 222},  {6, 370}, {7, 246},
                                                  {8, 1307}, {9, 698}, {10, 762}, {11, 668}, {12, 654}};
  for (const auto& [code, length] : lengths) {
    SCOPED_TRACE(int(code));
    const std::string& text = SkillDescription(code);
    EXPECT_EQ(text.size(), length);
    // Checks both directions, so neither a lone carriage return nor a lone line feed can slip in.
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r') {
        EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "at " << i;
      }
      if (text[i] == '\n') {
        EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "at " << i;
      }
    }
    EXPECT_NE(text.substr(text.size() - 2), "\r\n");
    // Every text names a test modifier; the training skills give their weeks.
    EXPECT_NE(text.find('%'), std::string::npos);
    if (code >= 8) {
      EXPECT_NE(text.find("weeks"), std::string::npos);
    }
  }
  EXPECT_NE(SkillDescription(8).find("\r\n\r\n"), std::string::npos);
}

TEST(SkillTable, CodesOutsideTheTableGiveEmptyTexts) {
  // 206 is the first code past the table and 255 the largest a Byte holds; both must be caught
  // before indexing.
  EXPECT_EQ(SkillName(206), "");
  EXPECT_EQ(SkillDescription(255), "");
}

}  // namespace
}  // namespace kilnmark
