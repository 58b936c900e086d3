#pragma once
// A character as one JSON object: every record field under its own name with its raw value,
// plus the display texts a reader wants.

#include <nlohmann/json.hpp>

#include "model/character.h"

namespace kilnmark {

nlohmann::ordered_json CharacterJson(const TCharacter& character);

}  // namespace kilnmark
