#pragma once
// The sheets are written in Windows-1252; texts in memory are UTF-8.

#include <string>
#include <string_view>

namespace kilnmark {

// What a character that Windows-1252 lacks becomes.
enum class UnencodableAs {
  QuestionMark,  // "?" (plain text)
  CharacterReference,  // "&#N;" with the Unicode code point N (HTML)
};

// Converts UTF-8 to Windows-1252. A byte sequence that is not valid UTF-8 counts as one
// unencodable U+FFFD per bad byte, so nothing the user typed can stop the conversion.
std::string ToWindows1252(std::string_view utf8, UnencodableAs fallback);

}  // namespace kilnmark
