#pragma once
// The roll log as readable text: one block a step, its rolls, questions and changes in order.

#include <string>

#include "model/roll_log.h"

namespace kilnmark {

// UTF-8 text with a line feed after every line:
//
//   Step 2: SetRaceAndGender
//     1D100: 45
//     Race: (none) -> Human
//
// Dice of more than one die show each face and the sum ("3D10: 4 + 7 + 2 = 13"); a picker lists
// its entries, numbered from 1, and the one chosen. A blank line follows every step.
std::string RollLogText(const RollLog& log);

}  // namespace kilnmark
