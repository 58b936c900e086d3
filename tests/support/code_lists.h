#pragma once
// Code lists as vectors, so tests can compare them whole, and a skill list with no room left.

#include <algorithm>
#include <span>
#include <vector>

#include "model/code_list.h"

namespace kilnmark::testing {

inline std::vector<Byte> UsedCodes(std::span<const Byte> list) {
  const auto held = HeldCodes(list);
  return {held.begin(), held.end()};
}

// The codes, in order, that the list does not hold.
inline std::vector<Byte> Without(const std::vector<Byte>& codes, std::span<const Byte> held) {
  std::vector<Byte> left;
  for (Byte code : codes)
    if (!HasCode(code, held)) left.push_back(code);
  return left;
}

// A Skills list holding all the 74 codes it can, from the first code after the choice
// placeholder, none of them one of `leftOut`.
inline CodeList<SkillSlots> FullSkillsWithout(const std::vector<Byte>& leftOut) {
  CodeList<SkillSlots> skills{};
  for (int code = 2; CodeCount(skills) < SkillSlots - 1; ++code)
    if (std::find(leftOut.begin(), leftOut.end(), code) == leftOut.end())
      AddCode(static_cast<Byte>(code), skills, SkillSlots - 1);
  return skills;
}

}  // namespace kilnmark::testing
