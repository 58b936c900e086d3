#pragma once
// The record's invariants, checked on a generated character. Each broken rule is one line.

#include <string>
#include <vector>

#include "model/character.h"

namespace kilnmark::testing {

std::vector<std::string> BrokenInvariants(const TCharacter& character);

}  // namespace kilnmark::testing
