#pragma once
// A seeded random NPC with its roll log, and the household rolled for it on the same dice.

#include <cstdint>

#include "accepting_prompts.h"
#include "app/household.h"
#include "generation/driver.h"
#include "output/record_changes.h"

namespace kilnmark::testing {

inline Household SeededNpcHousehold(std::uint64_t seed) {
  SplitMix64Dice dice(seed);
  AcceptingPrompts prompts;
  AppState app(dice, prompts);
  StartRollLog(app);
  GenerateRandomNpc(app);
  return RollHousehold(app.Character, app.Rolls, dice, prompts);
}

}  // namespace kilnmark::testing
