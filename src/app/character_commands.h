#pragma once
// The commands of the record's own boxes: the religion box, the name box's typed names and the
// rename behind a double-click on it.

#include <string>
#include <string_view>

#include "model/app_state.h"
#include "model/roll_log_steps.h"

namespace kilnmark {

// The question asked before a god changes the alignment; empty when the choice asks nothing
// (a god without an alignment, or the character already has the god's alignment).
std::string ReligionQuestion(Byte god, Byte alignment);

// The religion box's selection (-1: none). Asks the question when the god brings an alignment;
// on acceptance sets Religion and, where the god requires it, Alignment. True when accepted; a
// refused or empty choice leaves the record as it was.
bool ChooseReligion(AppState& app, int selectedGod);

// The rename behind a double-click on the name box: after a Yes, a Human picks a new name from
// the lists and any other race gets a freshly generated one. False when the user said No.
bool RenameCharacterCommand(AppState& app);

// A name typed into the name box: a step of the roll log named as the rename's, holding the
// name's change. Typing on, key after key, amends that step instead of adding one a key; typed
// back to the name it began from, the step goes.
void TypeNameCommand(AppState& app, const std::string& name);

inline constexpr const char* RenameQuestion =
    "Do you want to generate a new\rname for the character?\r\r(Old name will be overwritten.)";

}  // namespace kilnmark
