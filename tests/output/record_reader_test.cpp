// The reader opens every format version: a field that came in after the file's version takes its
// default, one the file's version holds is required, and the upgrade steps run in order. Shown
// on a small record of three versions, since the character record has only one so far.

#include "output/record_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "parsed_json.h"

namespace kilnmark {
namespace {

struct Banner {
  int Level = 0;
  std::string Motto;
  std::string Title = "Wanderer";
};

// Level came with version 1, Motto with 2 (its default set by the row), Title with 3 (its
// default the record's own).
template <typename Visitor>
void VisitBannerFields(Visitor&& visit) {
  visit(FieldRow<Banner, int>{0, "Level", "Level", &Banner::Level, FieldKind::WholeNumber});
  visit(FieldRow<Banner, std::string>{1, "Motto", "Motto", &Banner::Motto, FieldKind::Text, CodeKind::Race,
                                      ShortTextLimit, -IntegerLimit, IntegerLimit, 2,
                                      [](std::string& motto) { motto = "Onward"; }});
  visit(FieldRow<Banner, std::string>{2, "Title", "Title", &Banner::Title, FieldKind::Text, CodeKind::Race,
                                      ShortTextLimit, -IntegerLimit, IntegerLimit, 3});
}

// Version 2 renamed "Lvl" to "Level"; version 3 counts levels from 1 where 2 counted from 0.
// The second works on the name the first gives, so they must run in order.
constexpr std::array<FormatUpgrade, 2> BannerUpgrades = {{
    {2,
     [](rapidjson::Value& record, rapidjson::Document::AllocatorType& allocator) {
       auto old = record.FindMember("Lvl");
       if (old == record.MemberEnd()) return;
       rapidjson::Value level(old->value, allocator);
       record.RemoveMember(old);
       record.AddMember("Level", level, allocator);
     }},
    {3,
     [](rapidjson::Value& record, rapidjson::Document::AllocatorType&) {
       auto level = record.FindMember("Level");
       if (level != record.MemberEnd() && level->value.IsInt()) level->value.SetInt(level->value.GetInt() + 1);
     }},
}};

struct Read {
  std::optional<std::string> problem;
  Banner banner;
};

Read ReadBanner(const std::string& json, int version) {
  rapidjson::Document document = testing::ParsedJson(json);
  RunFormatUpgrades(BannerUpgrades, version, document, document.GetAllocator());
  Read read;
  read.problem = ReadRecordFields(
      document, version, [](auto&& visit) { VisitBannerFields(visit); }, read.banner);
  return read;
}

TEST(RecordReader, EachVersionReadsWithTheDefaultsOfLaterFieldsAndItsUpgrades) {
  struct Case {
    const char* json;
    int version;
    const char* problem;  // empty when the record reads
    int level;
    const char* motto;
    const char* title;
  };
  const Case cases[] = {
      {R"({"Lvl": 4})", 1, "", 5, "Onward", "Wanderer"},
      {R"({"Lvl": 4, "Motto": "Ever"})", 1, "", 5, "Ever", "Wanderer"},  // a later field present is read
      {R"({"Level": 4, "Motto": "Ever"})", 2, "", 5, "Ever", "Wanderer"},
      {R"({"Level": 4, "Motto": "Ever", "Title": "Reeve"})", 3, "", 4, "Ever", "Reeve"},
      {R"({"Level": 4})", 2, "Motto is missing", 0, "", ""},
      {R"({"Level": 4, "Motto": "Ever"})", 3, "Title is missing", 0, "", ""},
      {R"({"Motto": "Ever"})", 1, "Level is missing", 0, "", ""},
      {R"({"Lvl": "4"})", 1, "Level is a string, not a whole number", 0, "", ""},
      {R"({"Level": 4, "Motto": 7, "Title": "Reeve"})", 3, "Motto is a whole number, not a string", 0, "", ""},
  };
  for (const Case& c : cases) {
    const Read read = ReadBanner(c.json, c.version);
    EXPECT_EQ(read.problem.value_or(""), c.problem) << c.json << " as version " << c.version;
    if (read.problem) continue;
    EXPECT_EQ(read.banner.Level, c.level) << c.json;
    EXPECT_EQ(read.banner.Motto, c.motto) << c.json;
    EXPECT_EQ(read.banner.Title, c.title) << c.json;
  }
}

}  // namespace
}  // namespace kilnmark
