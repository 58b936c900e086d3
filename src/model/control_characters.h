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

}  // namespace kilnmark
