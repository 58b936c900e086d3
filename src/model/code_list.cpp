#include "model/code_list.h"

namespace kilnmark {

std::size_t CodeCount(std::span<const Byte> list) {
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), Byte{0}) - list.begin());
}

bool HasCode(Byte code, std::span<const Byte> list) {
  if (code == 0) return false;
  const auto used = HeldCodes(list);
  return std::find(used.begin(), used.end(), code) != used.end();
}

bool IsCodeListFull(std::span<const Byte> list, std::size_t capacity) {
  return list.empty() || CodeCount(list) >= std::min(capacity, list.size() - 1);
}

bool AddCode(Byte code, std::span<Byte> list, std::size_t capacity) {
  if (code == 0 || HasCode(code, list) || IsCodeListFull(list, capacity)) return false;
  list[CodeCount(list)] = code;
  return true;
}

void RemoveCode(Byte code, std::span<Byte> list) {
  const std::size_t count = CodeCount(list);
  const auto used = list.first(count);
  const auto found = std::find(used.begin(), used.end(), code);
  if (code == 0 || found == used.end()) return;
  std::move(found + 1, used.end(), found);
  list[count - 1] = 0;
}

}  // namespace kilnmark
