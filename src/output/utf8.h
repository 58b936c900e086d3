#pragma once
// UTF-8 as texts in memory hold it; a typed or loaded text may break it.

#include <cstddef>
#include <string>
#include <string_view>

namespace kilnmark {

// The character at the start of a text: how many bytes it takes, or, when it breaks off
// (`whole` false), how many bytes the longest start of one takes. The bounds are those of
// well-formed UTF-8, so overlong forms, surrogates and code points past U+10FFFF break off at the
// byte that makes them so. An ASCII byte is a whole character of one byte.
struct Utf8Sequence {
  std::size_t length = 1;
  bool whole = true;
};
Utf8Sequence FirstUtf8Sequence(std::string_view text);

// The one character that replaces each broken sequence.
inline constexpr std::string_view Utf8ReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// How many bytes at the start of the text are ASCII.
std::size_t AsciiLength(std::string_view text);

// How many bytes at the start of the text are well-formed UTF-8.
std::size_t WellFormedUtf8Length(std::string_view text);
bool IsWellFormedUtf8(std::string_view text);

// The text as well-formed UTF-8, each broken sequence (the longest start of a character that
// breaks off) replaced by one U+FFFD. Valid text, the usual case, is returned as it stands; a
// repaired copy is built in `scratch`, which the caller may keep for the next text.
std::string_view WellFormedUtf8(std::string_view text, std::string& scratch);

// The name with every character that could leave the folder, trouble a shell or hide what the
// name says replaced by "_", cut at a whole character to at most `limit` bytes: the name part of
// every file name made from a character's name.
std::string SafeFileNamePart(std::string_view name, std::size_t limit);

}  // namespace kilnmark
