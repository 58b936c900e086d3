#pragma once
// Whether a roll log explains its character: replaying its changes from a freshly reset record
// must give the record's values.

#include <optional>

#include "model/character.h"
#include "model/roll_log.h"

namespace kilnmark {

// Where the log stops explaining the record, or none when it explains all of it. Each change
// sets its field's value as the log shows it; afterwards every value must read as the record's.
// A step or a field the log cannot hold counts as a difference from that step on; a value that
// differs counts from the step that last set it (the first step when none did). A log from
// before the mode was logged (its first step holds no inputs) cannot tell an NPC: it starts
// from the record's IsNPC.
std::optional<RollLogMismatch> FindRollLogMismatch(const RollLog& log, const TCharacter& record);

// Marks the log when it does not explain the record; a marked log stays as it is.
void MarkRollLogMismatch(RollLog& log, const TCharacter& record);

}  // namespace kilnmark
