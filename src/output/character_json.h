#pragma once
// A character as one JSON object: every record field under its own name with its raw value,
// plus the display texts a reader wants.

#include <string>

#include "model/character.h"
#include "model/roll_log.h"

namespace kilnmark {

// Appends the object to `out` as one line of UTF-8 ending in a line feed; a batch reuses one
// buffer for all its lines. A typed or loaded text may hold bytes that are not UTF-8; each
// invalid sequence becomes U+FFFD rather than failing the whole line. With a log, the line ends
// with its "Rolls" after "Version"; the bytes before are the same.
void AppendCharacterJsonLine(const TCharacter& character, std::string& out, const RollLog* rolls = nullptr);

// The record's fields alone as one JSON object, with no display texts, version or line end: what
// a character file stores.
void AppendCharacterRecordJson(const TCharacter& character, std::string& out);

// The same line on its own.
std::string CharacterJsonLine(const TCharacter& character);

}  // namespace kilnmark
