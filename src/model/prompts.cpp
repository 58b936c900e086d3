/*
 * Scans picker entries in order to turn a code into a position.
 */
#include "model/prompts.h"

namespace kilnmark {

int FindEntryByCode(const std::vector<PickerEntry>& entries, int code) {
  // A code of -1 matches the first entry without a code.
  for (std::size_t position = 0; position < entries.size(); ++position)
    if (entries[position].Code == code) return static_cast<int>(position);
  return -1;
}

}  // namespace kilnmark
