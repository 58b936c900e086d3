#include "generation/physical.h"

#include <algorithm>
#include <array>
#include <span>

#include "generation/profile.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

constexpr int AdultAge = 16;

struct AgeDice {
  DiceFormula Young;
  DiceFormula Old;
};

constexpr std::array<AgeDice, RaceCount> AgeDiceByRace = {{
    {{6, 6}, {6, 10}},     // Human
    {{10, 12}, {10, 20}},  // Wood Elf
    {{9, 12}, {9, 20}},    // Dwarf
    {{10, 6}, {10, 12}},   // Halfling
}};

// Male, female.
constexpr std::array<std::array<FeetAndInches, 2>, RaceCount> BaseHeights = {{
    {{{5, 4}, {5, 0}}},  // Human
    {{{5, 6}, {5, 4}}},  // Wood Elf
    {{{4, 4}, {4, 2}}},  // Dwarf
    {{{3, 4}, {3, 2}}},  // Halfling
}};

// Total inches below Short are short, above Tall are tall.
struct HeightMarks {
  int Short;
  int Tall;
};
constexpr std::array<HeightMarks, RaceCount> HeightMarksByRace = {{{69, 71}, {69, 71}, {55, 56}, {43, 45}}};

// Body build for each face of 1D6.
constexpr std::array<std::array<int, 6>, RaceCount> BuildByRace = {{
    {1, 2, 3, 3, 4, 5},  // Human
    {1, 2, 2, 3, 3, 3},  // Wood Elf
    {2, 3, 3, 4, 4, 5},  // Dwarf
    {2, 3, 3, 4, 5, 5},  // Halfling
}};

constexpr Band<RacePounds> WeightTable[] = {
    {1, {105, 80, 90, 75}},     {3, {110, 85, 95, 75}},     {5, {115, 90, 100, 80}},    {8, {120, 95, 105, 80}},
    {12, {125, 100, 110, 85}},  {17, {130, 100, 115, 85}},  {22, {135, 105, 120, 90}},  {29, {140, 110, 125, 90}},
    {37, {145, 115, 130, 95}},  {49, {150, 120, 135, 100}}, {64, {155, 120, 140, 100}}, {71, {160, 125, 145, 105}},
    {78, {165, 130, 150, 110}}, {83, {170, 135, 155, 115}}, {88, {175, 140, 160, 120}}, {92, {180, 140, 165, 125}},
    {95, {190, 145, 170, 130}}, {97, {200, 150, 175, 135}}, {99, {210, 155, 180, 140}}, {100, {220, 160, 185, 145}},
};

constexpr WeightChange NoChange{};
constexpr WeightChange Minus(int count, int sides) { return {-1, {count, sides, 0}}; }
constexpr WeightChange Plus(int count, int sides) { return {1, {count, sides, 0}}; }

// By the total height in inches.
constexpr Band<WeightChange> HumanHeightCorrections[] = {
    {63, Minus(2, 10)}, {66, Minus(1, 20)}, {68, Minus(1, 10)}, {71, NoChange},
    {74, Plus(1, 10)},  {77, Plus(1, 20)},  {100, Plus(2, 10)},
};
constexpr Band<WeightChange> WoodElfHeightCorrections[] = {
    {66, Minus(1, 20)}, {68, Minus(1, 10)}, {71, NoChange}, {74, Plus(1, 10)}, {100, Plus(1, 20)},
};
constexpr Band<WeightChange> DwarfHeightCorrections[] = {{54, Minus(2, 10)}, {58, NoChange}, {100, Plus(2, 10)}};
constexpr Band<WeightChange> HalflingHeightCorrections[] = {
    {39, Minus(1, 10)}, {42, Minus(1, 6)}, {45, NoChange}, {48, Plus(1, 6)}, {100, Plus(1, 10)},
};
constexpr std::array<std::span<const Band<WeightChange>>, RaceCount> HeightCorrectionsByRace = {
    HumanHeightCorrections, WoodElfHeightCorrections, DwarfHeightCorrections, HalflingHeightCorrections};

// For each face of 1D6.
constexpr std::array<std::array<WeightChange, 6>, RaceCount> FemaleCorrections = {{
    {Minus(2, 10), Minus(1, 20), Minus(1, 10), Minus(1, 10), Minus(1, 6), NoChange},  // Human
    {NoChange, NoChange, NoChange, NoChange, NoChange, NoChange},                     // Wood Elf
    {NoChange, Minus(2, 10), Minus(1, 20), Minus(1, 20), Minus(1, 10), Minus(1, 6)},  // Dwarf
    {Minus(1, 20), Minus(1, 10), Minus(1, 6), Minus(1, 6), NoChange, Plus(1, 6)},     // Halfling
}};

struct WeightMarks {
  int Heavy;  // at or above
  int Light;  // at or below
};
constexpr std::array<WeightMarks, RaceCount> WeightMarksByRace = {{{200, 115}, {150, 90}, {175, 100}, {135, 80}}};

int RollWeightChange(AppState& app, const WeightChange& change) { return change.Sign * change.Dice.Roll(app.dice); }

int TotalInches(const GenerationWorkingValues& working) { return 12 * working.HeightFeet + working.HeightInches; }

int WeightForRoll(Byte race, int shiftedRoll) {
  const RacePounds* pounds = BandValue(WeightBands(), shiftedRoll);
  return pounds == nullptr ? 0 : (*pounds)[race];
}

// A floored drop that would go below the race's minimum does not happen at all.
void LowerIfAboveMinimum(Profile& profile, Byte race, int index, int amount) {
  if (profile[index] - amount >= RacialMinimum(race, index)) profile[index] -= amount;
}

void ApplyHeavyModifiers(Profile& profile, Byte race, int face) {
  profile[T] += 1;
  if (face >= 3) profile[I] = std::max(profile[I] - 10, RacialMinimum(race, I));
  if (face >= 5) LowerIfAboveMinimum(profile, race, M, 1);
}

void ApplyLightModifiers(Profile& profile, Byte race, int face) {
  LowerIfAboveMinimum(profile, race, T, 1);
  if (face >= 3) profile[I] += 10;
  if (face >= 5) profile[M] += 1;
}

}  // namespace

std::span<const Band<RacePounds>> WeightBands() { return WeightTable; }

std::span<const Band<WeightChange>> HeightWeightChangeBands(Byte race) {
  if (!IsKnownRace(race)) return {};
  return HeightCorrectionsByRace[race];
}

std::string HeightText(int feet, int inches) {
  std::string text = std::to_string(feet) + "'";
  if (inches > 0) {
    // Appended piece by piece: the one-expression form trips a false -Wrestrict in GCC 12.
    text += ' ';
    text += std::to_string(inches);
    text += '"';
  }
  return text;
}

std::string WeightText(int pounds) { return std::to_string(pounds) + "lbs"; }

void SetHeight(AppState& app, FeetAndInches height) {
  app.Working.HeightFeet = height.Feet;
  app.Working.HeightInches = height.Inches;
  app.Character.Height = HeightText(height.Feet, height.Inches);
}

void RollAge(AppState& app) {
  TCharacter& character = app.Character;
  int choice = app.Options.AgeChoice;
  if (character.IsNPC) choice = app.Roll(1, 2) == 1 ? AgeYoung : AgeOld;
  character.Age = 0;
  if (choice == AgeSpecific) {
    character.Age = app.Options.Age;
  } else if ((choice == AgeYoung || choice == AgeOld) && IsKnownRace(character.Race)) {
    const AgeDice& dice = AgeDiceByRace[character.Race];
    const DiceFormula& roll = choice == AgeYoung ? dice.Young : dice.Old;
    while (character.Age < AdultAge) character.Age += roll.Roll(app.dice);
  }
}

void RollHeight(AppState& app) {
  TCharacter& character = app.Character;
  GenerationWorkingValues& working = app.Working;
  working.IsShort = false;
  working.IsTall = false;
  if (!IsKnownRace(character.Race)) return;
  FeetAndInches height = BaseHeights[character.Race][character.Gender == Female ? 1 : 0];
  height.Inches += app.Roll(1, 10);
  if (height.Inches > 11) {
    height.Feet += 1;
    height.Inches -= 12;
  }
  SetHeight(app, height);
  const int totalInches = TotalInches(working);
  const HeightMarks& marks = HeightMarksByRace[character.Race];
  working.IsShort = totalInches < marks.Short;
  working.IsTall = totalInches > marks.Tall;
}

void RollWeight(AppState& app) {
  TCharacter& character = app.Character;
  GenerationWorkingValues& working = app.Working;
  working.WeightPounds = 0;
  working.Build = 3;
  if (!(character.IsNPC || app.Options.WeightGen) || !IsKnownRace(character.Race)) return;
  const Byte race = character.Race;

  working.Build = BuildByRace[race][app.Roll(1, 6) - 1];
  const int shiftedRoll = std::clamp(app.Roll(1, 100) + (working.Build - 3) * 10, 1, 100);
  working.WeightPounds = WeightForRoll(race, shiftedRoll);

  const int totalInches = TotalInches(working);
  if (const WeightChange* change = BandValue(HeightWeightChangeBands(race), totalInches)) {
    working.WeightPounds += RollWeightChange(app, *change);
  }
  if (character.Gender == Female) {
    working.WeightPounds += RollWeightChange(app, FemaleCorrections[race][app.Roll(1, 6) - 1]);
  }

  const WeightMarks& marks = WeightMarksByRace[race];
  const bool heavy = working.WeightPounds >= marks.Heavy;
  const bool light = !heavy && working.WeightPounds <= marks.Light;
  if ((heavy || light) && (character.IsNPC || app.Options.WeightMods)) {
    const int face = app.Roll(1, 6);
    if (heavy) {
      ApplyHeavyModifiers(character.StarterProfile, race, face);
    } else {
      ApplyLightModifiers(character.StarterProfile, race, face);
    }
  }
  character.Weight = WeightText(working.WeightPounds);
}

}  // namespace kilnmark
