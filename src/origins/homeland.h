#pragma once
// The birthplace table: every place of birth with its realm and its place in the hierarchy of
// lists, the text a place is shown under, and the step that sets the character's Birthplace.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/dice.h"
#include "model/prompts.h"
#include "model/tables.h"

namespace kilnmark {

struct AppState;

// Realm codes: the nation or great region a place belongs to. Rules test these, never the names.
enum RealmCode : Byte {
  RealmNone = 0,
  RealmEmpire = 1,
  RealmWasteland = 2,
  RealmBretonnia = 3,
  RealmAlbion = 4,
  RealmKislev = 5,
  RealmNorsca = 6,
  RealmTilea = 7,
  RealmEstalia = 8,
  RealmBorderPrinces = 9,
  RealmSouthlands = 10,
  RealmSteppes = 11,
  RealmMoot = 12,  // named, but no place carries it: The Moot belongs to The Empire
  RealmAraby = 13,
  RealmBlackMountains = 14,
  RealmGreyMountains = 15,
  RealmVaults = 16,
  RealmWorldsEdgeMountains = 17,
};
constexpr int RealmCount = 18;

constexpr int OriginCount = 170;
constexpr Byte NoBirthplace = 0;
// The Empire in the Dwarf and the Halfling lists: choosing it leads on to the Human list.
constexpr Byte DwarfEmpireOrigin = 147;
constexpr Byte HalflingEmpireOrigin = 169;

// One row of the birthplace table; Code equals the row's index.
struct TOrigin {
  Byte Code = 0;
  Byte Realm = RealmEmpire;
  Byte Parent = 0;  // the row one level up; 0 at the top of a list
  bool HasChildren = false;  // choosing it in the picker leads to a further list
  Byte ListRace = 0;  // the race whose picker list holds the row
  std::string Name;
};

using OriginTable = std::array<TOrigin, OriginCount>;
using RealmNameTable = std::array<std::string, RealmCount>;

// The percentile tables of RollBirthplace. A band either gives an origin code or sends the roll on
// to a further 1D100 table (Then); the race tables themselves are the entry points.
struct BirthplaceRollTable;
struct BirthplaceOutcome {
  Byte Origin = 0;
  const BirthplaceRollTable* Then = nullptr;
};
struct BirthplaceRollTable {
  const char* Name;
  std::span<const Band<BirthplaceOutcome>> Bands;
};
// The first table rolled for a race; nullptr for a race without one.
const BirthplaceRollTable* BirthplaceTableOfRace(Byte race);

// The table and the realm names, built on first use.
const OriginTable& Origins();
const RealmNameTable& RealmNames();
// The row of an origin code; row 0 (no place) for a code outside the table.
const TOrigin& OriginRow(Byte code);

// The place's name, its parent's name and its realm's name, each only when it adds something;
// empty for no place of birth.
std::string BirthplaceText(Byte code);
// The realm of every origin code, made when compiled: the rules ask it several times for each
// character.
extern const std::array<Byte, OriginCount> RealmByCode;
// The realm code of the row itself (not of its parent); 1 for a code outside the table.
inline Byte RealmOf(Byte code) { return RealmByCode[code < OriginCount ? code : 0]; }

// The place of birth by the race's percentile tables; 1 (Altdorf) for an unknown race.
Byte RollBirthplace(Dice& dice, Byte race);
// The user walks down the race's lists in the picker; always ends on a row without children.
Byte PickBirthplace(Prompts& prompts, Byte race);
// A place the picker's walk can end on, with the entry chosen in each list on the way there (the
// place itself last).
struct OfferedBirthplace {
  Byte Code = NoBirthplace;
  std::vector<Byte> Walk;
};
// Every place PickBirthplace can end on for the race, in the order its lists show them.
std::vector<OfferedBirthplace> OfferedBirthplaces(Byte race);
// Generation step: rolled for a random NPC or with RandomBirth on, else picked.
void ChooseBirthplace(AppState& app);

inline constexpr const char* BirthplacePickerTitle = "Place of Birth";
inline constexpr const char* BirthplacePickerPrompt =
    "Select the character's place\rof birth.\r\r(Note: '...' after a place name\rindicates further options)";

}  // namespace kilnmark
