/*
 * Rolls a character's age, height and weight from tables with one row per race, in the order of
 * the race codes. RollHeight leaves feet and inches in the working values and RollWeight reads
 * them for its height correction, so the height must be set first. RollWeight also changes the
 * starter profile of a very heavy or very light character, so the profile must be there already.
 * Rolls go through the app's dice, and where a log is recording, what they gave is added to it.
 */
#include "generation/physical.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "generation/profile.h"
#include "model/codes.h"
#include "model/decimal.h"
#include "model/short_text.h"

namespace kilnmark {
namespace {

// RollAge goes on rolling until the age reaches this; a specific age from the options is not held
// to it.
constexpr int AdultAge = 16;
// Room for a height or weight text: two numbers of up to 11 characters and their marks.
constexpr std::size_t MeasureTextRoom = 32;

struct AgeDice {
  DiceFormula Young;
  DiceFormula Old;
};

constexpr std::array<AgeDice, RaceCount> AgeDiceByRace = {{
    {{6, 6}, {6, 10}},  // Human
    {{10, 12}, {10, 20}},  // Wood Elf
    {{9, 12}, {9, 20}},  // Dwarf
    {{10, 6}, {10, 12}},  // Halfling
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
// Both limits are themselves neither short nor tall: a Human is short up to 68 inches, tall from
// 72, and neither from 69 to 71.
constexpr std::array<HeightMarks, RaceCount> HeightMarksByRace = {{{69, 71}, {69, 71}, {55, 56}, {43, 45}}};

// Body build for each face of 1D6.
constexpr std::array<std::array<int, 6>, RaceCount> BuildByRace = {{
    {1, 2, 3, 3, 4, 5},  // Human
    {1, 2, 2, 3, 3, 3},  // Wood Elf
    {2, 3, 3, 4, 4, 5},  // Dwarf
    {2, 3, 3, 4, 5, 5},  // Halfling
}};

// By the weight roll after the build's shift: each band's highest roll, then the pounds for Human,
// Wood Elf, Dwarf and Halfling. A roll of 50 falls in the band ending at 64 and gives a Dwarf 140.
// The last band has to reach 100, or the top rolls would find no weight.
constexpr Band<RacePounds> WeightTable[] = {
    {1, {105, 80, 90, 75}},     {3, {110, 85, 95, 75}},     {5, {115, 90, 100, 80}},    {8, {120, 95, 105, 80}},
    {12, {125, 100, 110, 85}},  {17, {130, 100, 115, 85}},  {22, {135, 105, 120, 90}},  {29, {140, 110, 125, 90}},
    {37, {145, 115, 130, 95}},  {49, {150, 120, 135, 100}}, {64, {155, 120, 140, 100}}, {71, {160, 125, 145, 105}},
    {78, {165, 130, 150, 110}}, {83, {170, 135, 155, 115}}, {88, {175, 140, 160, 120}}, {92, {180, 140, 165, 125}},
    {95, {190, 145, 170, 130}}, {97, {200, 150, 175, 135}}, {99, {210, 155, 180, 140}}, {100, {220, 160, 185, 145}},
};

// Has no dice, which ChangeWeight takes as no change and WeightChangeText shows as "none".
constexpr WeightChange NoChange{};
// The sign is kept apart from the dice, so the amount rolled stays positive and the log can show
// it after a minus.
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
// Dwarfs of 55 to 58 inches keep the table's weight, though from 57 on they already count as tall.
constexpr Band<WeightChange> DwarfHeightCorrections[] = {{54, Minus(2, 10)}, {58, NoChange}, {100, Plus(2, 10)}};
constexpr Band<WeightChange> HalflingHeightCorrections[] = {
    {39, Minus(1, 10)}, {42, Minus(1, 6)}, {45, NoChange}, {48, Plus(1, 6)}, {100, Plus(1, 10)},
};
constexpr std::array<std::span<const Band<WeightChange>>, RaceCount> HeightCorrectionsByRace = {
    HumanHeightCorrections, WoodElfHeightCorrections, DwarfHeightCorrections, HalflingHeightCorrections};

// For each face of 1D6.
constexpr std::array<std::array<WeightChange, 6>, RaceCount> FemaleCorrections = {{
    {Minus(2, 10), Minus(1, 20), Minus(1, 10), Minus(1, 10), Minus(1, 6), NoChange},  // Human
    {NoChange, NoChange, NoChange, NoChange, NoChange, NoChange},  // Wood Elf
    {NoChange, Minus(2, 10), Minus(1, 20), Minus(1, 20), Minus(1, 10), Minus(1, 6)},  // Dwarf
    {Minus(1, 20), Minus(1, 10), Minus(1, 6), Minus(1, 6), NoChange, Plus(1, 6)},  // Halfling
}};

struct WeightMarks {
  int Heavy;  // at or above
  int Light;  // at or below
};
constexpr std::array<WeightMarks, RaceCount> WeightMarksByRace = {{{200, 115}, {150, 90}, {175, 100}, {135, 80}}};

// Rolls the change, describing it as `what` with the weight it makes; none rolls nothing.
[[gnu::always_inline]] inline void ChangeWeight(AppState& app, const WeightChange& change, std::string_view what) {
  // Refers into the working values, so the new weight is stored at once; the old one is kept for
  // the log, as in 150lbs - 7 = 143lbs.
  int& pounds = app.Working.WeightPounds;
  const int before = pounds;
  const int amount = change.Dice.RollFor(app.dice, what);
  pounds += change.Sign * amount;
  if (change.Dice.Count > 0)
    if (RollLog* log = app.dice.Recording())
      log->GivesJoined(WeightText(before), change.Sign < 0 ? " - " : " + ", amount, " = ", WeightText(pounds));
}

// "-2D10", "+1D6", "none": what the gender correction's 1D6 chose.
std::string WeightChangeText(const WeightChange& change) {
  if (change.Dice.Count == 0) return "none";
  std::string text(change.Sign < 0 ? "-" : "+");
  AppendDecimal(text, change.Dice.Count);
  text += 'D';
  AppendDecimal(text, change.Dice.Sides);
  return text;
}

// Builds run from 1 to 5 in the race table, so the default stands for 5.
std::string_view BuildText(int build) {
  switch (build) {
    case 1: return "1 (slight)";
    case 2: return "2";
    case 3: return "3 (average)";
    case 4: return "4";
    default: return "5 (heavy)";
  }
}

// The profile changes a face of the weight modifiers' 1D6 brings, as the table gives them.
std::string_view WeightModifiersText(bool heavy, int face) {
  // The face limits must match those in ApplyHeavyModifiers and ApplyLightModifiers. The text
  // gives the full change even where a racial minimum held it back.
  if (heavy) return face <= 2 ? "T +1" : face <= 4 ? "T +1, I -10" : "T +1, I -10, M -1";
  return face <= 2 ? "T -1" : face <= 4 ? "T -1, I +10" : "T -1, I +10, M +1";
}

int TotalInches(const GenerationWorkingValues& working) { return 12 * working.HeightFeet + working.HeightInches; }

int WeightForRoll(Byte race, int shiftedRoll) {
  // The race indexes the row unchecked, so callers must pass a known one. A roll outside the bands
  // gives 0 pounds.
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

// The opposite changes at the same faces; here only the drop in T is held to the racial minimum,
// and the gains have no upper limit.
void ApplyLightModifiers(Profile& profile, Byte race, int face) {
  LowerIfAboveMinimum(profile, race, T, 1);
  if (face >= 3) profile[I] += 10;
  if (face >= 5) profile[M] += 1;
}

}  // namespace

std::span<const Band<RacePounds>> WeightBands() { return WeightTable; }

std::span<const Band<WeightChange>> HeightWeightChangeBands(Byte race) {
  // Keeps an unknown race from indexing the table; the empty span then means no correction.
  if (!IsKnownRace(race)) return {};
  return HeightCorrectionsByRace[race];
}

void AssignHeightText(std::string& text, int feet, int inches) {
  ShortText<MeasureTextRoom> height;
  height.AddNumber(feet).Add('\'');
  // Whole feet show no inches: 5 feet 0 gives 5' and 5 feet 4 gives 5' 4".
  if (inches > 0) height.Add(' ').AddNumber(inches).Add('"');
  height.AssignTo(text);
}

void AssignWeightText(std::string& text, int pounds) {
  ShortText<MeasureTextRoom>().AddNumber(pounds).Add("lbs").AssignTo(text);
}

std::string HeightText(int feet, int inches) {
  std::string text;
  AssignHeightText(text, feet, inches);
  return text;
}

std::string WeightText(int pounds) {
  std::string text;
  AssignWeightText(text, pounds);
  return text;
}

// Sets the numbers and the text together, so that the height RollWeight reckons with is the one
// the character shows. IsShort and IsTall are not touched; RollHeight works them out afterwards.
void SetHeight(AppState& app, FeetAndInches height) {
  app.Working.HeightFeet = height.Feet;
  app.Working.HeightInches = height.Inches;
  AssignHeightText(app.Character.Height, height.Feet, height.Inches);
}

void RollAge(AppState& app) {
  TCharacter& character = app.Character;
  int choice = app.Options.AgeChoice;
  // An NPC is young or old by a die, whatever age choice the options hold.
  if (character.IsNPC) {
    choice = app.RollFor("Young or old", 1, 2) == 1 ? AgeYoung : AgeOld;
    if (RollLog* log = app.dice.Recording()) log->Gives(choice == AgeYoung ? "young" : "old");
  }
  // The loop adds to this, so it must start at 0; it also stays 0 for an unknown race or choice.
  character.Age = 0;
  if (choice == AgeSpecific) {
    character.Age = app.Options.Age;
  } else if ((choice == AgeYoung || choice == AgeOld) && IsKnownRace(character.Race)) {
    const AgeDice& dice = AgeDiceByRace[character.Race];
    const DiceFormula& roll = choice == AgeYoung ? dice.Young : dice.Old;
    // Each roll adds to the ones before until the sum is an adult's age.
    while (character.Age < AdultAge) {
      // A Halfling's 10D6 of 13 is under 16, so a second roll of 33 makes the age 46, and the log
      // gets the 13 that was added.
      const int before = character.Age;
      character.Age += roll.RollFor(app.dice, "Age");
      if (RollLog* log = app.dice.Recording()) log->Add(before);
    }
  }
}

void RollHeight(AppState& app) {
  TCharacter& character = app.Character;
  GenerationWorkingValues& working = app.Working;
  // Cleared before the early return, so that an unknown race does not keep the marks of an earlier
  // roll.
  working.IsShort = false;
  working.IsTall = false;
  if (!IsKnownRace(character.Race)) return;
  FeetAndInches height = BaseHeights[character.Race][character.Gender == Female ? 1 : 0];
  height.Inches += app.RollFor("Height", 1, 10);
  // One carry is enough, since the highest base of 6 inches plus 10 makes 16. A Wood Elf man
  // rolling 9 gets 5 feet 15, which becomes 6 feet 3, or 75 inches, and is tall.
  if (height.Inches > 11) {
    height.Feet += 1;
    height.Inches -= 12;
  }
  SetHeight(app, height);
  if (RollLog* log = app.dice.Recording()) log->Gives(character.Height);
  const int totalInches = TotalInches(working);
  const HeightMarks& marks = HeightMarksByRace[character.Race];
  working.IsShort = totalInches < marks.Short;
  working.IsTall = totalInches > marks.Tall;
}

void RollWeight(AppState& app) {
  TCharacter& character = app.Character;
  GenerationWorkingValues& working = app.Working;
  // Set before the early return, so without a weight roll the working values hold 0 pounds and the
  // average build; the character's weight text is then left as it was.
  working.WeightPounds = 0;
  working.Build = 3;
  if (!(character.IsNPC || app.Options.WeightGen) || !IsKnownRace(character.Race)) return;
  const Byte race = character.Race;

  working.Build = BuildByRace[race][app.RollFor("Build", 1, 6) - 1];
  if (RollLog* log = app.dice.Recording()) log->Gives(BuildText(working.Build));
  // Each build step away from 3 moves the weight roll by 10, and the clamp keeps the result inside
  // the bands. Build 5 with a roll of 90 makes 110, taken as 100; build 1 with a roll of 15 makes
  // -5, taken as 1.
  const int shift = (working.Build - 3) * 10;
  const int shiftedRoll = std::clamp(app.RollFor("Weight", 1, 100) + shift, 1, 100);
  working.WeightPounds = WeightForRoll(race, shiftedRoll);
  if (RollLog* log = app.dice.Recording()) log->Add(shift).Gives(WeightText(working.WeightPounds));

  const int totalInches = TotalInches(working);
  // Above 100 inches no band fits and the weight stays as rolled.
  if (const WeightChange* change = BandValue(HeightWeightChangeBands(race), totalInches)) {
    ChangeWeight(app, *change, "Weight for height");
  }
  if (character.Gender == Female) {
    // Wood Elf women roll this 1D6 too, though every face brings them no change; skipping it would
    // shift the dice that follow.
    const WeightChange& change = FemaleCorrections[race][app.RollFor("Weight for a woman", 1, 6) - 1];
    if (RollLog* log = app.dice.Recording()) log->Gives(WeightChangeText(change));
    ChangeWeight(app, change, "Weight for a woman");
  }

  // Judged on the weight after both corrections: a Human woman of 125 pounds who loses 4 for her
  // height and 9 more here ends at 112, and so counts as light.
  const WeightMarks& marks = WeightMarksByRace[race];
  const bool heavy = working.WeightPounds >= marks.Heavy;
  const bool light = !heavy && working.WeightPounds <= marks.Light;
  if ((heavy || light) && (character.IsNPC || app.Options.WeightMods)) {
    const int face = app.RollFor(heavy ? "Heavy" : "Light", 1, 6);
    if (RollLog* log = app.dice.Recording()) log->Gives(WeightModifiersText(heavy, face));
    // These change the profile in place, so running the step again could apply them a second time.
    if (heavy) {
      ApplyHeavyModifiers(character.StarterProfile, race, face);
    } else {
      ApplyLightModifiers(character.StarterProfile, race, face);
    }
  }
  AssignWeightText(character.Weight, working.WeightPounds);
}

}  // namespace kilnmark
