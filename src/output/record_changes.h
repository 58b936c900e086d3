#pragma once
// The roll log's changes: which fields of the record a step changed, as display texts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/app_state.h"
#include "model/character.h"
#include "model/record_table.h"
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

// The text a change shows a code by: its display text, "(none)" for the kind's none, and, for a
// code whose text is empty (career rows 177 to 196 have no name), what it is and its code:
// "career 177".
std::string LoggedCodeText(Byte code, CodeKind kind);

// A name a change may hold, with the label the readable log shows it by: "StarterProfile.WS" and
// "WS", "Siblings 3" and "Sibling 3", "FatePoints" and "Fate points".
struct LoggedField {
  std::string Name;
  std::string Label;
};
// Every one, in the record's order: a field's own, or one for each value of a list of values.
const std::vector<LoggedField>& LoggedFields();
// The place in LoggedFields of a change's field name; none for a name no field has.
std::optional<std::size_t> LoggedFieldIndex(std::string_view name);
// The record's values as changes show them, one for each of LoggedFields.
std::vector<std::string> LoggedValues(const TCharacter& record);

}  // namespace kilnmark
