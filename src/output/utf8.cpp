/*
 * Checks and repairs UTF-8 and makes names fit for file names. FirstUtf8Sequence judges one
 * sequence, AsciiLength skips plain runs quickly, and WellFormedUtf8Length alternates the two to
 * find where a text first goes wrong; the other functions build on that length.
 */
#include "output/utf8.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "model/control_characters.h"

namespace kilnmark {

// The text must not be empty, as its first byte is read at once.
Utf8Sequence FirstUtf8Sequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {};
  std::size_t needed = 0;
  unsigned char low = 0x80;  // bounds of the byte after the lead; later ones are always 80..BF
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 3;
    // The narrowed bounds reject overlong forms (E0, F0), surrogates (ED) and values above 10FFFF
    // (F4).
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  std::size_t length = 1;
  for (; length < needed && length < text.size(); ++length) {
    const auto byte = static_cast<unsigned char>(text[length]);
    if (byte < low || byte > high) break;
    low = 0x80;
    high = 0xBF;
  }
  // For a broken sequence, length covers just the bytes that fitted: E2 82 41 gives 2, so the 41
  // is read afresh.
  return {length, length == needed};
}

// Most texts are ASCII throughout, so eight bytes are checked at once.
std::size_t AsciiLength(std::string_view text) {
  std::size_t length = 0;
  for (std::uint64_t eight = 0; length + 8 <= text.size(); length += 8) {
    // Copying avoids an unaligned read; the mask then tests the top bit of all eight bytes.
    std::memcpy(&eight, text.data() + length, 8);
    if ((eight & 0x8080808080808080U) != 0) break;
  }
  while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) ++length;
  return length;
}

std::size_t WellFormedUtf8Length(std::string_view text) {
  std::size_t valid = AsciiLength(text);
  while (valid < text.size()) {
    const Utf8Sequence sequence = FirstUtf8Sequence(text.substr(valid));
    if (!sequence.whole) break;
    valid += sequence.length;
    valid += AsciiLength(text.substr(valid));
  }
  return valid;
}

bool IsWellFormedUtf8(std::string_view text) { return WellFormedUtf8Length(text) == text.size(); }

// Returns the text itself when it is well formed, otherwise a view of scratch, which must outlive
// the result.
std::string_view WellFormedUtf8(std::string_view text, std::string& scratch) {
  const std::size_t valid = WellFormedUtf8Length(text);
  if (valid == text.size()) return text;
  scratch.assign(text.substr(0, valid));
  for (std::string_view rest = text.substr(valid); !rest.empty();) {
    const Utf8Sequence sequence = FirstUtf8Sequence(rest);
    if (sequence.whole) {
      scratch.append(rest.substr(0, sequence.length));
    } else {
      scratch.append(Utf8ReplacementCharacter);
    }
    rest.remove_prefix(sequence.length);
  }
  return scratch;
}

std::string SafeFileNamePart(std::string_view name, std::size_t limit) {
  std::string safe;
  for (std::size_t at = 0; at < name.size();) {
    const auto lead = static_cast<unsigned char>(name[at]);
    std::size_t length = 1;
    std::string_view character = name.substr(at, 1);
    bool keep = std::isalnum(lead) != 0 || lead == '-';
    if (lead >= 0x80) {
      // Only a guess from the lead byte; the check below refuses stray or cut-off sequences.
      length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      character = name.substr(at, length);
      keep = WellFormedUtf8Length(character) == length;
      if (keep) {
        char32_t c = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (std::size_t next = 1; next < length; ++next)
          c = (c << 6) | (static_cast<unsigned char>(character[next]) & 0x3F);
        keep = !IsHiddenFormatCharacter(c);
      } else {
        length = 1;  // a broken sequence gives way byte by byte
      }
    }
    // The limit is in bytes, and a character is never split: "A/é" gives "A_é" with limit 4, but
    // "A_" with 3.
    if (safe.size() + (keep ? length : 1) > limit) break;
    if (keep) {
      safe += character;
    } else {
      safe += '_';
    }
    at += length;
  }
  return safe;
}

}  // namespace kilnmark
