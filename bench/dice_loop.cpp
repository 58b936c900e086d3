// The yardstick of a whole batch: the dice of 1,000,000 characters and nothing else, each
// character on a SplitMix64 generator of its own started as a batch starts it, drawing 101 dice of
// about the sides a random NPC's dice have. Timed as a whole process beside
// `kilnmark-cli npc --count 1000000 --jobs 1 --format json > /dev/null`.

#include <cstdint>
#include <cstdio>

#include "model/dice.h"

int main() {
  static constexpr int Sides[] = {
      100, 10,  10,   4,   6,   100, 10, 2,   4,  6,    10,   100, 3,    10, 4,   6,  1000, 10,  2,  100, 4,
      6,   10,  12,   100, 10,  3,   4,  6,   10, 100,  2,    10,  4,    6,  20,  10, 100,  3,   4,  6,   10,
      242, 2,   100,  10,  4,   6,   10, 100, 3,  4,    6,    10,  1000, 2,  100, 10, 4,    6,   10, 100, 3,
      4,   6,   10,   2,   100, 10,  4,  6,   10, 1000, 3,    100, 10,   4,  6,   2,  10,   100, 4,  6,   10,
      3,   100, 1000, 2,   10,  4,   6,  100, 10, 12,   1000, 3,   4,    10, 100, 2,  1000};
  static_assert(sizeof Sides / sizeof Sides[0] == 101);
  std::uint64_t total = 0;
  for (std::uint64_t character = 1; character <= 1000000; ++character) {
    kilnmark::SplitMix64 generator(kilnmark::SplitMix64::NthOutput(7, character));
    for (const int sides : Sides) total += static_cast<std::uint64_t>(kilnmark::RollDieWith(generator, sides));
  }
  std::printf("%llu\n", static_cast<unsigned long long>(total));
  return 0;
}
