/*
 * Each replacer returns a new text with one byte in place of each character found; only the
 * hidden-format one has to decode UTF-8 to find them.
 */
#include "model/control_characters.h"

#include <algorithm>

namespace kilnmark {

bool HasControlCharacter(std::string_view utf8) {
  return std::any_of(utf8.begin(), utf8.end(),
                     [](char byte) { return IsControlCharacter(static_cast<unsigned char>(byte)); });
}

std::string ReplaceControlCharacters(std::string_view utf8, char replacement) {
  std::string out(utf8);
  for (char& byte : out) {
    if (IsControlCharacter(static_cast<unsigned char>(byte))) byte = replacement;
  }
  return out;
}

std::string ReplaceHiddenFormatCharacters(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the lead byte's payload bits: E2 80 AE gives 2, then 0x80, then 0x202E.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool whole = at + length <= utf8.size();
    for (std::size_t next = 1; next < length && whole; ++next) {
      const auto byte = static_cast<unsigned char>(utf8[at + next]);
      whole = (byte & 0xC0) == 0x80;
      c = (c << 6) | (byte & 0x3F);
    }
    // A stray byte such as 0x85 has length 1 and must not pass for U+0085.
    if (length > 1 && whole && IsHiddenFormatCharacter(c)) {
      out += replacement;
      at += length;
    } else {
      // Moving on by one byte lets a whole character after a broken lead still be found.
      out += utf8[at];
      ++at;
    }
  }
  return out;
}

}  // namespace kilnmark
