#include "output/cp1252.h"

#include <gtest/gtest.h>

namespace kilnmark {
namespace {

TEST(ToWindows1252, ConvertsEachCharacterToItsByteOrTheFallback) {
  struct Case {
    const char* utf8;
    std::string text;  // question-mark fallback
    std::string html;  // character-reference fallback
  };
  const Case cases[] = {
      {"Hans\r\n", "Hans\r\n", "Hans\r\n"},
      {"Elthárin Mórr Hændryk ½¼¾", "Elth\xE1rin M\xF3rr H\xE6ndryk \xBD\xBC\xBE",
       "Elth\xE1rin M\xF3rr H\xE6ndryk \xBD\xBC\xBE"},
      {"€ – “x”", "\x80 \x96 \x93x\x94", "\x80 \x96 \x93x\x94"},
      {"a→b", "a?b", "a&#8594;b"},
      {"Ж😀", "??", "&#1046;&#128512;"},
      // Broken UTF-8: a stray continuation byte, a bad lead byte, an overlong slash, a
      // surrogate and a sequence cut off at the end each give one fallback per byte.
      {"a\x80z", "a?z", "a&#65533;z"},
      {"\xFF", "?", "&#65533;"},
      {"\xC0\xAF", "??", "&#65533;&#65533;"},
      {"\xED\xA0\x80", "???", "&#65533;&#65533;&#65533;"},
      {"x\xE2\x86", "x??", "x&#65533;&#65533;"},
      {"\xE2\x86z\xC3", "??z?", "&#65533;&#65533;z&#65533;"},  // cut off by ASCII, or by the end
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToWindows1252(c.utf8, UnencodableAs::QuestionMark), c.text);
    EXPECT_EQ(ToWindows1252(c.utf8, UnencodableAs::CharacterReference), c.html);
  }
}

TEST(ToWindows1252, LongTextsConvertWhole) {
  std::string utf8;
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    utf8 += "á→";
    expected += "\xE1?";
  }
  // A long run of stray continuation bytes spans many pieces and still gives one "?" per byte.
  utf8 += std::string(1000, '\x80') + "\xC3\xA6";
  expected += std::string(1000, '?') + "\xE6";
  EXPECT_EQ(ToWindows1252(utf8, UnencodableAs::QuestionMark), expected);
}

}  // namespace
}  // namespace kilnmark
