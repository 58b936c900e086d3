#pragma once
// The record's invariants, checked on a generated character. Each broken rule is one line.

#include <string>
#include <vector>

#include "model/character.h"

namespace kilnmark::testing {

// Rules every record keeps, after generation and after any later command (career changes,
// advances, acquired skills).
std::vector<std::string> BrokenRecordInvariants(const TCharacter& character);

// Those, and the rules of a character just generated, whose career is its first.
std::vector<std::string> BrokenInvariants(const TCharacter& character);

}  // namespace kilnmark::testing
