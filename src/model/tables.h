#pragma once
// The two shapes the rules tables are written in: a dice formula (NdS + k), and a band table in
// which consecutive bands split the numbers from 1 upwards, each number taking the value of the
// band that holds it.

#include <span>

#include "model/dice.h"

namespace kilnmark {

// Count dice of Sides, plus Plus; a Count of 0 is the fixed value Plus and rolls nothing.
struct DiceFormula {
  int Count = 0;
  int Sides = 0;
  int Plus = 0;

  int Roll(Dice& dice) const { return dice.RollDice(Count, Sides) + Plus; }
  // The total when every die shows 1.
  constexpr int Lowest() const { return Count + Plus; }
};

// One band of a table: the numbers after the band before (from 1 for the first) up to and
// including UpTo. A table lists its bands with increasing UpTo.
template <class T>
struct Band {
  int UpTo = 0;
  T Value{};
};

// The value of the band that holds n; nullptr for an n below 1 or above the last band.
template <class T>
const T* BandValue(std::span<const Band<T>> bands, int n) {
  if (n < 1) return nullptr;
  for (const Band<T>& band : bands) {
    if (n <= band.UpTo) return &band.Value;
  }
  return nullptr;
}

}  // namespace kilnmark
