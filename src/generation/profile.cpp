/*
 * Gives a character what follows from the race alone, mostly by rolling dice from tables indexed
 * by the race code. The rows must therefore stay in the order of the race codes, and the functions
 * that index them test IsKnownRace first. Results go straight into the character in AppState.
 * StartCurrentProfile only copies the starter profile as it stands, so it belongs after every step
 * that still changes that profile.
 */
#include "generation/profile.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/codes.h"
#include "model/tables.h"

namespace kilnmark {
namespace {

using ProfileFormulas = std::array<DiceFormula, ProfileSize>;

// One three-sided die plus the addend: D3(2) gives 3 to 5.
constexpr DiceFormula D3(int plus) { return {1, 3, plus}; }
constexpr DiceFormula D2(int plus) { return {1, 2, plus}; }
constexpr DiceFormula TwoD10(int plus) { return {2, 10, plus}; }
// No dice, only the addend, so the lowest and the rolled value are the same.
constexpr DiceFormula Fixed(int value) { return {0, 0, value}; }

// In profile order: M, WS, BS, S, T, W, I, A, Dex, Ld, Int, Cl, WP, Fel.
constexpr std::array<ProfileFormulas, RaceCount> RaceProfiles = {{
    // Human
    {D3(2), TwoD10(20), TwoD10(20), D3(1), D3(1), D3(4), TwoD10(20), Fixed(1), TwoD10(20), TwoD10(20), TwoD10(20),
     TwoD10(20), TwoD10(20), TwoD10(20)},
    // Wood Elf
    {D3(2), TwoD10(20), TwoD10(30), D3(1), D3(1), D3(3), TwoD10(50), Fixed(1), TwoD10(30), TwoD10(30), TwoD10(40),
     TwoD10(40), TwoD10(30), TwoD10(30)},
    // Dwarf
    {D2(2), TwoD10(30), TwoD10(10), D3(1), D3(2), D3(5), TwoD10(10), Fixed(1), TwoD10(10), TwoD10(40), TwoD10(20),
     TwoD10(40), TwoD10(40), TwoD10(10)},
    // Halfling
    {D2(2), TwoD10(10), TwoD10(20), D3(0), D3(0), D3(3), TwoD10(40), Fixed(1), TwoD10(30), TwoD10(10), TwoD10(20),
     TwoD10(10), TwoD10(30), TwoD10(30)},
}};

// Only the Wood Elf row can fall below 1: 1D3 - 1 gives 0 to 2.
constexpr std::array<DiceFormula, RaceCount> FatePointFormulas = {{
    {1, 3, 1},  // Human
    {1, 3, -1},  // Wood Elf
    {1, 3, 0},  // Dwarf
    {1, 4, 0},  // Halfling
}};

// The characteristics' names as a roll describes them, measured once here rather than at every roll.
constexpr std::array<std::string_view, ProfileSize> ProfileRollNames = [] {
  std::array<std::string_view, ProfileSize> names{};
  for (int index = 0; index < ProfileSize; ++index) names[index] = ProfileNames[index];
  return names;
}();

using RacialMinimumTable = std::array<Profile, RaceCount>;

const RacialMinimumTable& RacialMinimums() {
  // Built on the first call and kept, so later calls only index it.
  static const RacialMinimumTable table = [] {
    RacialMinimumTable built{};
    for (int race = 0; race < RaceCount; ++race) {
      // Human WS is 2D10 + 20, so its minimum is 2 + 20 = 22.
      for (int index = 0; index < ProfileSize; ++index) built[race][index] = RaceProfiles[race][index].Lowest();
    }
    return built;
  }();
  return table;
}

}  // namespace

int RacialMinimum(Byte race, int index) {
  if (!IsKnownRace(race) || index < 0 || index >= ProfileSize) return 0;
  return RacialMinimums()[race][index];
}

void RollStartingProfile(AppState& app) {
  const Byte race = app.Character.Race;
  if (!IsKnownRace(race)) return;
  const ProfileFormulas& formulas = RaceProfiles[race];
  for (int index = 0; index < ProfileSize; ++index) {
    // Rolling in index order fixes which dice each characteristic takes and the order of the log.
    app.Character.StarterProfile[index] = formulas[index].RollFor(app.dice, ProfileRollNames[index]);
  }
}

void SetRacialPsychology(AppState& app) {
  // For another race the note is left as it stands, not cleared.
  if (app.Character.Race == Dwarf) app.Character.Psychology = DwarfPsychology;
}

// An unknown race also gets Neutral.
Byte StartingAlignment(Byte race) { return race == WoodElf ? Good : Neutral; }

void SetStartingAlignment(AppState& app) { app.Character.Alignment = StartingAlignment(app.Character.Race); }

void RollFatePoints(AppState& app) {
  const Byte race = app.Character.Race;
  if (!IsKnownRace(race)) return;
  const int rolled = FatePointFormulas[race].RollFor(app.dice, "Fate points");
  // A Wood Elf who rolls 1 has 1 - 1 = 0 and is given 1.
  app.Character.FatePoints = std::max(1, rolled);
  if (rolled < 1)
    if (RollLog* log = app.dice.Recording()) log->Gives("1, the fewest there are");
}

void StartCurrentProfile(AppState& app) { app.Character.CurrentProfile = app.Character.StarterProfile; }

}  // namespace kilnmark
