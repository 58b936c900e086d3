#include "output/json_line_writer.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/utf8.h"

namespace kilnmark {
namespace {

// What RapidJSON's compact writer gives for the text once it is made well-formed.
std::string StandardString(std::string_view text) {
  std::string scratch;
  const std::string_view valid = WellFormedUtf8(text, scratch);
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
  return {buffer.GetString(), buffer.GetSize()};
}

std::string LineString(std::string_view text) {
  std::string out;
  JsonLineWriter(out).String(text);
  return out;
}

// Texts that need more than a copy.
std::vector<std::string> TextsNeedingCare() {
  std::string controls;
  for (char c = 1; c < 0x20; ++c) controls += c;
  return {
      "",
      "plain",
      "Gunna \"Axe\" \\ / end",
      controls,
      std::string("nul\0byte", 8),
      "\x7F del",
      "x\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",  // valid characters of two, three and four bytes
      "Ann\xFF\xC3",  // broken sequences: a byte that starts nothing, a cut-off lead ...
      "a\xE2\x82(b",
      "\xC0\xAF\xE0\x80\x80\xED\xA0\x80\xF4\x90\x80\x80\xF5\x80\x80\x80",  // overlong, surrogate, past U+10FFFF
      "\xE2\x82",
  };
}

// Each text also after 1 to 16 plain bytes and before a few, so that it falls on every place of
// the eight or sixteen bytes read at once, and at the text's end.
TEST(JsonLineWriter, EveryTextGivesTheStandardWritersBytes) {
  for (const std::string& text : TextsNeedingCare()) {
    for (std::size_t before = 0; before <= 16; ++before) {
      for (const std::string_view after : {"", "z", "zzzzzzzzz"}) {
        const std::string placed = std::string(before, 'p') + text + std::string(after);
        SCOPED_TRACE(testing::PrintToString(placed));
        EXPECT_EQ(LineString(placed), StandardString(placed));
      }
    }
  }
}

// A text given in pieces is written as the whole text would be, wherever it is cut (inside a
// character too), and after another value of a list.
TEST(JsonLineWriter, ATextInPiecesIsWrittenAsTheWholeText) {
  for (const std::string& text : TextsNeedingCare()) {
    const std::string placed = "plain words " + text + " end";
    for (std::size_t cut = 0; cut <= placed.size(); ++cut) {
      SCOPED_TRACE(testing::PrintToString(placed) + " cut at " + std::to_string(cut));
      std::string line;
      {
        JsonLineWriter json(line);
        json.StartArray();
        json.Int(1);
        {
          JsonLineWriter::TextPieces pieces(json);
          pieces += std::string_view(placed).substr(0, cut);
          pieces += std::string_view(placed).substr(cut);
        }
        json.EndArray();
      }
      EXPECT_EQ(line, "[1," + StandardString(placed) + "]");
    }
  }
}

// The same values through both writers, nested as a line nests them, give the same bytes.
TEST(JsonLineWriter, ObjectsListsAndNumbersAreWrittenAsTheStandardWriterWritesThem) {
  constexpr std::array<int, 6> profile = {-3, 0, 41, 2147483647, 0, 0};
  constexpr std::array<std::uint8_t, 5> codes = {7, 12, 0, 0, 0};
  constexpr std::array<std::uint8_t, 3> freeCodes = {};
  constexpr std::array<bool, 4> flags = {false, true, true, false};
  std::string line;
  {
    JsonLineWriter json(line);
    json.StartObject();
    json.Key("Name");
    json.String("Eva");
    json.Key("Empty");
    json.StartArray();
    json.EndArray();
    json.Key("Flags");
    json.StartArray();
    json.Bool(true);
    json.Bool(false);
    json.EndArray();
    json.Key("FlagList");
    json.Flags(flags);
    json.Key("Profile");
    json.Numbers(profile);
    json.Key("Codes");
    json.Numbers(codes);
    json.Key("Free");
    json.Numbers(freeCodes);
    json.Key("People");
    json.StartArray();
    json.Raw(R"({"Age":0})");
    json.StartObject();
    json.Key("Age");
    json.Int(-12);
    json.Key("Step");
    json.Uint(UINT64_MAX);
    json.EndObject();
    json.EndArray();
    json.EndObject();
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> standard(buffer);
  standard.StartObject();
  standard.Key("Name");
  standard.String("Eva");
  standard.Key("Empty");
  standard.StartArray();
  standard.EndArray();
  standard.Key("Flags");
  standard.StartArray();
  standard.Bool(true);
  standard.Bool(false);
  standard.EndArray();
  standard.Key("FlagList");
  standard.StartArray();
  for (const bool flag : flags) standard.Bool(flag);
  standard.EndArray();
  standard.Key("Profile");
  standard.StartArray();
  for (const int n : profile) standard.Int(n);
  standard.EndArray();
  standard.Key("Codes");
  standard.StartArray();
  for (const std::uint8_t n : codes) standard.Uint(n);
  standard.EndArray();
  standard.Key("Free");
  standard.StartArray();
  for (const std::uint8_t n : freeCodes) standard.Uint(n);
  standard.EndArray();
  standard.Key("People");
  standard.StartArray();
  standard.RawValue(R"({"Age":0})", 9, rapidjson::kObjectType);
  standard.StartObject();
  standard.Key("Age");
  standard.Int(-12);
  standard.Key("Step");
  standard.Uint64(UINT64_MAX);
  standard.EndObject();
  standard.EndArray();
  standard.EndObject();
  EXPECT_EQ(line, std::string(buffer.GetString(), buffer.GetSize()));
}

// A short text read in one go is written as the full pass writes it, whether it needs care or
// not, wherever the byte that needs it is and whatever the bytes after it.
TEST(JsonLineWriter, AShortTextInOneGoGivesTheBytesOfTheFullPass) {
  for (const char special : {'"', '\\', '\n', '\x1F', '\xC3'}) {
    for (std::size_t length = 0; length <= 16; ++length) {
      for (std::size_t place = 0; place <= length; ++place) {
        // The text, then bytes that would need care, were they its own.
        std::string buffer = std::string(length, 'a') + std::string(16, '"');
        if (place < length) buffer[place] = special;
        const std::string_view text(buffer.data(), length);
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        std::string oneGo;
        {
          JsonLineWriter json(oneGo);
          json.StartArray();
          json.Direct(6 * text.size() + 18, [text](char* next) { return JsonLineWriter::PutShortString(next, text); });
          json.String("next");
          json.EndArray();
        }
        EXPECT_EQ(oneGo, "[" + LineString(text) + ",\"next\"]");
      }
    }
  }
}

// A line goes after what the string holds, and the string ends where the line does.
TEST(JsonLineWriter, AppendsAndLeavesNoRoomBehind) {
  std::string out = "before\n";
  {
    JsonLineWriter json(out);
    json.String(std::string(10000, 'x'));
    json.Put('\n');
  }
  EXPECT_EQ(out, "before\n\"" + std::string(10000, 'x') + "\"\n");
}

}  // namespace
}  // namespace kilnmark
