#pragma once
// C0 control characters (U+0000 to U+001F) and DEL (U+007F): line breaks, tabs and the like,
// which a one-line text of a sheet or a file name must not carry.

#include <string>
#include <string_view>

namespace kilnmark {

constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || c == 0x7F; }

// True when the UTF-8 text holds a control character.
bool HasControlCharacter(std::string_view utf8);

// The UTF-8 text with every control character replaced by `replacement`. Every byte of a
// multi-byte UTF-8 sequence is 0x80 or above, so all other characters pass unchanged.
std::string ReplaceControlCharacters(std::string_view utf8, char replacement);

// Characters that are not seen but change how the text around them is shown: the C1 controls
// and the bidirectional marks, embeddings, overrides and isolates (U+202E shows "txt.exe" as
// "exe.txt"). A file name made from a name must not carry them.
constexpr bool IsHiddenFormatCharacter(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// The UTF-8 text with every such character replaced by `replacement`; broken UTF-8 passes as it is.
std::string ReplaceHiddenFormatCharacters(std::string_view utf8, char replacement);

}  // namespace kilnmark
