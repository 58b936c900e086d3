#pragma once
// A character as one JSON object: every record field under its own name with its raw value,
// plus the display texts a reader wants.

#include <nlohmann/json.hpp>

#include <string>

#include "model/character.h"

namespace kilnmark {

nlohmann::ordered_json CharacterJson(const TCharacter& character);

// The object as one line of UTF-8 ending in a line feed. A typed or loaded text may hold bytes
// that are not UTF-8; each invalid sequence becomes U+FFFD rather than failing the whole line.
std::string CharacterJsonLine(const TCharacter& character);

}  // namespace kilnmark
