#pragma once
// Age, height and weight. The numbers behind the height and weight texts stay in the working
// values so that the distinguishing characteristics can change them afterwards.

#include <array>
#include <span>
#include <string>

#include "model/app_state.h"
#include "model/codes.h"
#include "model/tables.h"

namespace kilnmark {

struct FeetAndInches {
  int Feet;
  int Inches;
};

// Young or old by the race's dice, summed until 16 or more; or the chosen age. In random-NPC
// mode young or old is rolled and no option is read.
void RollAge(AppState& app);
// The race and gender's base height plus 1D10 inches; marks a short or tall character.
void RollHeight(AppState& app);
// Build, weight table, height and female corrections, and the profile changes of a very heavy
// or very light character. Only with weight generation on (always for a random NPC).
void RollWeight(AppState& app);

// The working feet and inches, and the height text from them.
void SetHeight(AppState& app, FeetAndInches height);

// The weight in pounds of each race, by the 1D100 shifted by the build (bands of 1 to 100).
using RacePounds = std::array<int, RaceCount>;
std::span<const Band<RacePounds>> WeightBands();

// A roll added to the weight (Sign 1) or taken from it (Sign -1); Sign 0 changes nothing.
struct WeightChange {
  int Sign = 0;
  DiceFormula Dice;
};
// The race's weight change by the total height in inches (bands of 1 to 100); empty for an
// unknown race.
std::span<const Band<WeightChange>> HeightWeightChangeBands(Byte race);

// "5' 7\"", or "6'" when there are no inches.
std::string HeightText(int feet, int inches);
// "150lbs".
std::string WeightText(int pounds);
// The same written into `text`, which keeps its room.
void AssignHeightText(std::string& text, int feet, int inches);
void AssignWeightText(std::string& text, int pounds);

}  // namespace kilnmark
