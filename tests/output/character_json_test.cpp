#include "output/character_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "careers/careers.h"
#include "model/codes.h"
#include "parsed_json.h"

namespace kilnmark {
namespace {

// A dwarf with a family and a career, enough to fill every part of the object.
TCharacter Gunna() {
  TCharacter c;
  ResetCharacter(c);
  c.Generated = true;
  c.IsNPC = true;
  c.Name = "Gunna";
  c.Race = Dwarf;
  c.Gender = Female;
  c.Career = CareerSoldier;
  c.CareerPath[0] = CareerSoldier;
  c.CareerPathText = "Soldier";
  c.Mother = {Female, "Helga", 80};
  c.Siblings[0] = {Male, "Borin", 30};
  c.Languages[0] = 5;
  return c;
}

std::vector<std::string> KeysOf(const rapidjson::Value& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.GetObject()) keys.emplace_back(member.name.GetString());
  return keys;
}

std::string TextOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

// Readers find the record's fields, then the display texts, in this order, with every slot of
// every fixed-size list.
TEST(CharacterJson, HoldsEveryFieldInRecordOrder) {
  const std::string line = CharacterJsonLine(Gunna());
  ASSERT_TRUE(line.ends_with("}\n"));
  ASSERT_EQ(line.find('\n'), line.size() - 1);
  const rapidjson::Document json = testing::ParsedJson(line);
  ASSERT_TRUE(json.IsObject());
  EXPECT_EQ(KeysOf(json),
            (std::vector<std::string>{"Generated",       "IsNPC",         "Name",          "Race",
                                      "Gender",          "CareerClass",   "Alignment",     "Age",
                                      "Height",          "Weight",        "Hair",          "Eyes",
                                      "Description",     "Career",        "CareerPath",    "CareerPathText",
                                      "StarterProfile",  "AdvanceScheme", "AdvancesTaken", "CurrentProfile",
                                      "ProfileModified", "FatePoints",    "Birthplace",    "Birthday",
                                      "Mother",          "Father",        "Siblings",      "Spouse",
                                      "Children",        "Languages",     "Psychology",    "SocialClass",
                                      "SocialLevel",     "Religion",      "Skills",        "CareerSkills",
                                      "Display",         "Version"}));
  EXPECT_EQ(
      KeysOf(json["Display"]),
      (std::vector<std::string>{"TitleLine", "RaceText", "GenderText", "CareerClassName", "AlignmentText", "CareerName",
                                "CareerExits", "BirthplaceText", "Languages", "Skills", "CareerSkills", "ParentsText",
                                "SiblingsText", "SpouseAndChildrenText", "SocialLevel", "GodText"}));
  EXPECT_EQ(KeysOf(json["Mother"]), (std::vector<std::string>{"Sex", "Name", "Age"}));
  EXPECT_EQ(json["Race"].GetUint(), 2u);
  EXPECT_EQ(TextOf(json["Siblings"][0]["Name"]), "Borin");
  EXPECT_EQ(json["Siblings"].Size(), RelationSlots);
  EXPECT_EQ(json["Skills"].Size(), SkillSlots);
  EXPECT_EQ(json["ProfileModified"].Size(), static_cast<unsigned>(ProfileSize));
  EXPECT_EQ(TextOf(json["Display"]["RaceText"]), "Dwarf");
  EXPECT_EQ(json["Display"]["Languages"].Size(), 1u);
}

TEST(CharacterJson, LinesAreAppendedToTheBatchBuffer) {
  TCharacter second = Gunna();
  second.Name = "Ulla";
  std::string batch;
  AppendCharacterJsonLine(Gunna(), batch);
  AppendCharacterJsonLine(second, batch);
  EXPECT_EQ(batch, CharacterJsonLine(Gunna()) + CharacterJsonLine(second));
}

// Quotes, backslashes and control characters are escaped so the text comes back exactly.
TEST(CharacterJson, EveryTextComesBackAsWritten) {
  TCharacter c = Gunna();
  c.Name = std::string("Gunna \"Axe\" \\ / \t\r\n\x01\x1F\x7F end\0!", 28);
  c.Psychology = "Fears the dark → always carries a lantern ½";
  const rapidjson::Document json = testing::ParsedJson(CharacterJsonLine(c));
  EXPECT_EQ(TextOf(json["Name"]), c.Name);
  EXPECT_EQ(TextOf(json["Psychology"]), c.Psychology);
}

// Each broken sequence, as long as it could still have been a character, gives one U+FFFD; the
// byte that breaks it starts afresh. Record texts, relations and display texts alike.
TEST(CharacterJson, InvalidUtf8BecomesOneReplacementCharacterPerBrokenSequence) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"Ann\xFF\xC3", "Ann\uFFFD\uFFFD"},  // a byte that never starts a character; a cut-off lead
      {"\xE2\x82", "\uFFFD"},  // one character cut short
      {"a\xE2\x82(b", "a\uFFFD(b"},  // ... and the byte that broke it is kept
      {"\xE2\x82\xAC\xE2", "€\uFFFD"},
      {"\xF1\x80\x80", "\uFFFD"},
      {"\x80\x80", "\uFFFD\uFFFD"},  // stray continuation bytes
      {"\xC0\xAF", "\uFFFD\uFFFD"},  // overlong forms
      {"\xE0\x80\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xF5\x80", "\uFFFD\uFFFD"},
      {"Gunnhild Axe\xFF", "Gunnhild Axe\uFFFD"},  // after a long stretch of ASCII
      {"x\xC3\xA9\xF0\x9F\x98\x80", "xé\U0001F600"},  // valid text passes unchanged
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    TCharacter c = Gunna();
    c.Name = test.text;
    c.Mother.Name = test.text;
    const rapidjson::Document json = testing::ParsedJson(CharacterJsonLine(c));
    EXPECT_EQ(TextOf(json["Name"]), test.written);
    EXPECT_EQ(TextOf(json["Mother"]["Name"]), test.written);
    EXPECT_TRUE(TextOf(json["Display"]["TitleLine"]).starts_with(std::string(test.written) + ", "));
  }
}

}  // namespace
}  // namespace kilnmark
