#pragma once
// Code lists as vectors, so tests can compare them whole.

#include <span>
#include <vector>

#include "model/code_list.h"

namespace kilnmark::testing {

inline std::vector<Byte> UsedCodes(std::span<const Byte> list) {
  const auto held = HeldCodes(list);
  return {held.begin(), held.end()};
}

}  // namespace kilnmark::testing
