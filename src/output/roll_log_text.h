#pragma once
// The roll log as readable text, made from what the log holds as files keep it: one block a step,
// titled in words, with what the user chose for it and then its rolls, questions and changes in
// order.

#include <string>

#include "model/character.h"
#include "model/roll_log.h"

namespace kilnmark {

// UTF-8 text with a line feed after every line:
//
//   Step 3: Starting profile
//     M: 2 + 1D3 = 3
//     WS: 20 + 2D10 (1 + 7) = 28
//
// A roll says what it decides and what came of it ("Height: 1D10 = 10 -> 6' 2\""), one that did
// not count ends "(rolled again)". A value the log sets for the first time reads "Race: Human",
// a changed one "Age: 41 -> 48", quoted when a value holds the arrow itself; a change a roll of
// its step has told already is left out. A picker lists its entries, numbered from 1, and the
// one chosen. Steps with nothing to show are left out; a blank line follows every other.
std::string RollLogText(const RollLog& log);

// What the Roll Log window shows and `--format rolls` writes: the character's title line and a
// blank line, then the log, after a note and a blank line when the log is marked as not matching
// the character; for a character without a log, a line that says so.
std::string RollLogDocument(const TCharacter& character, const RollLog* log);

inline constexpr const char* NoRollLogText = "This character was saved without its roll log";
// Followed by the step and the first difference: "... from step 9: Age is 48, but the log makes it 41".
// Before the steps, a line for each reroll the character came through: "Rerolled: Family, Name".
inline constexpr const char* RerolledText = "Rerolled: ";
inline constexpr const char* RollLogMismatchText = "The roll log does not match this character from step ";

}  // namespace kilnmark
