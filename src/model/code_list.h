#pragma once
// Operations on code lists: fixed byte arrays read up to the first 0.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/character.h"

namespace kilnmark {

// The ones below are inline, as the generation asks them in its inner loops.

// Number of codes before the first 0.
inline std::size_t CodeCount(std::span<const Byte> list) {
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), Byte{0}) - list.begin());
}

// True when the list holds the code (0 never counts as held).
inline bool HasCode(Byte code, std::span<const Byte> list) {
  if (code == 0) return false;
  for (const Byte held : list) {
    if (held == 0) return false;
    if (held == code) return true;
  }
  return false;
}

// How many codes AddCode lets the list hold: `capacity`, capped so that a 0 always ends the list
// inside its array.
inline std::size_t CodeListRoom(std::span<const Byte> list, std::size_t capacity) {
  return list.empty() ? 0 : std::min(capacity, list.size() - 1);
}

// Appends the code; false when it is 0, already held, or the list holds its room of codes
// (CodeListRoom). One pass finds both whether the code is held and where the list ends.
inline bool AddCode(Byte code, std::span<Byte> list, std::size_t capacity) {
  if (code == 0 || list.empty()) return false;
  std::size_t count = 0;
  for (; count < list.size() && list[count] != 0; ++count)
    if (list[count] == code) return false;
  if (count >= CodeListRoom(list, capacity)) return false;
  list[count] = code;
  return true;
}

// AddCode and HasCode for a run of codes added to one list that nothing else changes meanwhile:
// the list is read once, and each code after is a look in a set of the held codes, where each
// AddCode and HasCode would pass over the list again.
class CodeListAdder {
 public:
  CodeListAdder(std::span<Byte> list, std::size_t capacity) : list_(list), room_(CodeListRoom(list, capacity)) {
    MarkFromEnd();
  }

  // As AddCode.
  bool Add(Byte code) {
    if (code == 0 || Holds(code) || end_ >= room_) return false;
    list_[end_] = code;
    // A code after the first 0 would count as held once the new code joins it, as for AddCode.
    MarkFromEnd();
    return true;
  }
  // As HasCode.
  bool Holds(Byte code) const { return ((held_[code / 64] >> (code % 64)) & 1) != 0 && code != 0; }
  // Whether AddCode would find room (the list's codes before its room).
  bool HasRoom() const { return end_ < room_; }

 private:
  void MarkFromEnd() {
    for (; end_ < list_.size() && list_[end_] != 0; ++end_)
      held_[list_[end_] / 64] |= std::uint64_t{1} << (list_[end_] % 64);
  }

  std::span<Byte> list_;
  std::size_t room_;
  std::size_t end_ = 0;
  std::array<std::uint64_t, 4> held_{};
};

// Removes the first occurrence and moves the later codes one slot towards the front.
void RemoveCode(Byte code, std::span<Byte> list);

// The codes before the first 0.
inline std::span<const Byte> HeldCodes(std::span<const Byte> list) { return list.first(CodeCount(list)); }

// The display text of every held code, in list order.
template <typename TextOf>
std::vector<std::string> CodeTexts(std::span<const Byte> list, TextOf textOf) {
  std::vector<std::string> texts;
  for (Byte code : HeldCodes(list)) texts.emplace_back(textOf(code));
  return texts;
}

}  // namespace kilnmark
