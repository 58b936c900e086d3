#pragma once
// The two shapes the rules tables are written in: a dice formula (NdS + k), and a band table in
// which consecutive bands split the numbers from 1 upwards, each number taking the value of the
// band that holds it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/dice.h"

namespace kilnmark {

// Count dice of Sides, plus Plus; a Count of 0 is the fixed value Plus and rolls nothing.
struct DiceFormula {
  int Count = 0;
  int Sides = 0;
  int Plus = 0;

  // The dice plus Plus, described in the dice's log as deciding `what`, with the number added; a
  // formula of no dice rolls and describes nothing.
  int RollFor(Dice& dice, std::string_view what) const { return dice.RollFor(what, Count, Sides, Plus) + Plus; }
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

// True when every band ends above the one before, as a table lists them.
template <class T>
constexpr bool BandsIncrease(std::span<const Band<T>> bands) {
  for (std::size_t i = 1; i < bands.size(); ++i)
    if (bands[i].UpTo <= bands[i - 1].UpTo) return false;
  return true;
}

// The value of the band that holds n; nullptr for an n below 1 or above the last band. The band
// is found by halving the table, as its bands increase (a name table has hundreds), with a
// choice at each halving that needs no jump, as the rolls give no pattern to predict.
template <class T>
const T* BandValue(std::span<const Band<T>> bands, int n) {
  if (n < 1 || bands.empty()) return nullptr;
  const Band<T>* band = bands.data();
  for (std::size_t left = bands.size(); left > 1;) {
    const std::size_t half = left / 2;
    band = band[half].UpTo < n ? band + half : band;
    left -= half;
  }
  if (band->UpTo < n) ++band;
  return band == bands.data() + bands.size() ? nullptr : &band->Value;
}

// For a table rolled so often that halving it shows (a name table of hundreds of bands): the place
// of the band holding each roll from 1 to Faces, NoBand above the last band, worked out at compile
// time so that a roll reads its band with one look-up (for fewer than NoBand bands). BandAtRoll
// reads it.
inline constexpr std::uint16_t NoBand = UINT16_MAX;
template <std::size_t Faces, class T>
constexpr std::array<std::uint16_t, Faces> BandsByRoll(std::span<const Band<T>> bands) {
  std::array<std::uint16_t, Faces> places{};
  std::size_t band = 0;
  for (std::size_t roll = 1; roll <= Faces; ++roll) {
    while (band < bands.size() && bands[band].UpTo < static_cast<int>(roll)) ++band;
    places[roll - 1] = band < bands.size() ? static_cast<std::uint16_t>(band) : NoBand;
  }
  return places;
}

// BandValue(bands, n) through the places BandsByRoll gave for them; halving for an n they lack.
template <class T>
const T* BandAtRoll(std::span<const Band<T>> bands, std::span<const std::uint16_t> places, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > places.size()) return BandValue(bands, n);
  const std::uint16_t place = places[static_cast<std::size_t>(n) - 1];
  return place == NoBand ? nullptr : &bands[place].Value;
}

}  // namespace kilnmark
