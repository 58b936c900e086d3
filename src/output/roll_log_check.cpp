/*
 * Replays a roll log's changes as display texts, from a reset record on, and compares the outcome
 * with the texts of the record itself. An unknown step or field name ends the replay at once,
 * before any value is compared. Only the text after a change is used, so a later change of a field
 * replaces an earlier one.
 */
#include "output/roll_log_check.h"

#include <string>
#include <string_view>
#include <vector>

#include "model/roll_log_steps.h"
#include "output/record_changes.h"

namespace kilnmark {
namespace {

// "name" in quotes, as a message names a step or a field.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace

std::optional<RollLogMismatch> FindRollLogMismatch(const RollLog& log, const TCharacter& record) {
  if (log.Empty()) return std::nullopt;
  TCharacter start;
  ResetCharacter(start);
  // With no input in the first step, the record's own flag is the start, so IsNPC can differ only
  // if a logged change sets it.
  if (log.InputCount(0) == 0) start.IsNPC = record.IsNPC;
  std::vector<std::string> replayed = LoggedValues(start);
  // The step, counted from 1, that last set each field; a field no change touches counts as step
  // 1.
  std::vector<std::size_t> setBy(replayed.size(), 1);
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    const std::string_view name = log.StepName(step);
    if (LoggedStepTitle(name).empty())
      return RollLogMismatch{step + 1, Quoted(name) + " is no step of a generation or a command"};
    for (const RollLogEntry entry : log.StepEntries(step)) {
      if (entry.Kind != RollEntryKind::Change) continue;
      const FieldChange change = log.ChangeOf(entry);
      const std::optional<std::size_t> field = LoggedFieldIndex(change.Field);
      if (!field) return RollLogMismatch{step + 1, Quoted(change.Field) + " is no field of a character"};
      replayed[*field].assign(change.After);
      setBy[*field] = step + 1;
    }
  }
  // The difference the log reaches first, of those from one step the first in the record.
  const std::vector<std::string> values = LoggedValues(record);
  std::optional<std::size_t> first;
  // The strict < keeps the earlier field on a tie: with differences at fields 4, 9 and 12 set by
  // steps 3, 2 and 2, field 9 is reported.
  for (std::size_t field = 0; field < values.size(); ++field)
    if (values[field] != replayed[field] && (!first || setBy[field] < setBy[*first])) first = field;
  if (!first) return std::nullopt;
  return RollLogMismatch{setBy[*first], LoggedFields()[*first].Label + " is " + values[*first] +
                                            ", but the log makes it " + replayed[*first]};
}

void MarkRollLogMismatch(RollLog& log, const TCharacter& record) {
  if (log.Mismatch()) return;
  if (std::optional<RollLogMismatch> mismatch = FindRollLogMismatch(log, record))
    log.MarkMismatch(*std::move(mismatch));
}

}  // namespace kilnmark
