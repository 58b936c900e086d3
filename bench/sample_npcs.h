#pragma once
// Random NPCs made before timing, so that the sheets a benchmark typesets vary as a batch's do.

#include <cstddef>
#include <vector>

#include "dice_prompts.h"
#include "generation/driver.h"

namespace kilnmark {

inline std::vector<TCharacter> SampleNpcs(std::size_t count) {
  RandomDice dice{2026};
  MessageTally messages;
  DicePrompts prompts{dice, messages};
  AppState app{dice, prompts};
  std::vector<TCharacter> made;
  for (std::size_t npc = 0; npc < count; ++npc) {
    GenerateRandomNpc(app);
    made.push_back(app.Character);
  }
  return made;
}

}  // namespace kilnmark
