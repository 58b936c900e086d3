/*
 * Takes a code out of a zero-ended list without leaving a gap.
 */
#include "model/code_list.h"

namespace kilnmark {

void RemoveCode(Byte code, std::span<Byte> list) {
  const std::size_t count = CodeCount(list);
  const auto used = list.first(count);
  const auto found = std::find(used.begin(), used.end(), code);
  if (code == 0 || found == used.end()) return;
  std::move(found + 1, used.end(), found);
  // The move leaves the last code twice: 3 5 7 without 5 is 3 7 7, then 3 7 0.
  list[count - 1] = 0;
}

}  // namespace kilnmark
