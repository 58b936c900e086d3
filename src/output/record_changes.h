#pragma once
// The roll log's changes: which fields of the record a step changed, as display texts.

#include "model/app_state.h"
#include "model/character.h"
#include "model/roll_log.h"

namespace kilnmark {

// Adds to the log's open step a change for every field of the record that differs between
// `before` and `after`, in the record's order, each with the field's display text before and
// after ("Race", "(none)", "Human"), and brings `before` up to `after`. Fields that are lists of
// values (profiles, descriptions, relations) are compared value by value ("StarterProfile.WS",
// "Siblings 3"); code lists as a whole, as the list of their texts. Only the fields given are
// compared and brought up.
void RecordChanges(TCharacter& before, const TCharacter& after, RollLog& log,
                   RecordFieldSet fields = RecordFieldSet::All());

// Turns the state's roll log on, comparing the records with RecordChanges.
void StartRollLog(AppState& app);

}  // namespace kilnmark
