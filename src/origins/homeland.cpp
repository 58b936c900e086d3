/*
 * Gives a character its place of birth, by percentile rolls or by a walk through the picker's
 * lists, and builds the text for a place. The step reads the character's Race, so that must be set
 * first. PickBirthplace and CollectOffered share BirthplaceEntries and ListAfter, which keeps the
 * offered places equal to those the picker can end on.
 */
#include "origins/homeland.h"

#include <vector>

#include "model/app_state.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

bool IsTableCode(Byte code) { return code < OriginCount; }

// One 1D100 on the table, following a band's further table until a band gives a place.
Byte RollOnTable(Dice& dice, const BirthplaceRollTable& table) {
  const BirthplaceOutcome* outcome = BandValue(table.Bands, dice.RollFor("Place of birth", 1, 100));
  // The tables end at 100, so this catches only a table with a gap at its top; 1 is also the
  // result for an unknown race.
  if (outcome == nullptr) return 1;
  // Tested before Origin is used, because a band that leads on holds Origin 0.
  if (outcome->Then != nullptr) {
    if (RollLog* log = dice.Recording()) log->GivesJoined("on to the ", outcome->Then->Name, " table");
    return RollOnTable(dice, *outcome->Then);
  }
  if (RollLog* log = dice.Recording()) log->Gives(BirthplaceText(outcome->Origin));
  return outcome->Origin;
}

std::vector<PickerEntry> BirthplaceEntries(Byte parent, Byte listRace) {
  std::vector<PickerEntry> entries;
  for (int code = 1; code < OriginCount; ++code) {
    const TOrigin& row = Origins()[code];
    // Top-level rows of every race have Parent 0, so the race must match too: parent 0 with Dwarf
    // gives 147 and 148.
    if (row.Parent != parent || row.ListRace != listRace) continue;
    entries.push_back({row.HasChildren ? row.Name + "..." : row.Name, code});
  }
  return entries;
}

// The list the picker shows after `chosen`: The Empire of the Dwarf and Halfling lists leads to
// the Human top level, any other place to its own children.
struct BirthplaceList {
  Byte parent = 0;
  Byte listRace = 0;
};
BirthplaceList ListAfter(Byte chosen, Byte listRace) {
  if (chosen == DwarfEmpireOrigin || chosen == HalflingEmpireOrigin) return {0, Human};
  return {chosen, listRace};
}

void CollectOffered(BirthplaceList list, std::vector<Byte>& walk, std::vector<OfferedBirthplace>& offered) {
  for (const PickerEntry& entry : BirthplaceEntries(list.parent, list.listRace)) {
    const auto code = static_cast<Byte>(entry.Code);
    // One walk is shared by the whole recursion: it holds the path to the current entry and is
    // copied for each place offered. A Dwarf born in Altdorf has the walk 147, 1.
    walk.push_back(code);
    if (Origins()[code].HasChildren) CollectOffered(ListAfter(code, list.listRace), walk, offered);
    else offered.push_back({code, walk});
    // Without this the next entry of the list would carry its neighbour's code in its path.
    walk.pop_back();
  }
}

}  // namespace

const TOrigin& OriginRow(Byte code) { return Origins()[IsTableCode(code) ? code : 0]; }

std::string BirthplaceText(Byte code) {
  // No place of birth has no text (the realm rule alone would name The Empire).
  if (code == NoBirthplace || !IsTableCode(code)) return "";
  const TOrigin& row = OriginRow(code);
  const std::string& parentName = OriginRow(row.Parent).Name;
  std::string text = row.Name;
  // Row 21, Grunburg under Grunburg, skips the parent and gives "Grunburg, The Empire"; row 119
  // skips the realm and gives "L'Anguille, Bretonnia".
  if (row.Parent != 0 && parentName != row.Name) text += ", " + parentName;
  const std::string& realmName = RealmNames()[row.Realm];
  if (realmName != row.Name && realmName != parentName) text += ", " + realmName;
  return text;
}

Byte RollBirthplace(Dice& dice, Byte race) {
  const BirthplaceRollTable* table = BirthplaceTableOfRace(race);
  return table == nullptr ? 1 : RollOnTable(dice, *table);
}

Byte PickBirthplace(Prompts& prompts, Byte race) {
  std::string title = BirthplacePickerTitle;
  Byte parent = 0;
  Byte listRace = race;
  while (true) {
    const std::vector<PickerEntry> entries = BirthplaceEntries(parent, listRace);
    if (entries.empty()) return 1;  // only an unknown race has no list
    const int position = prompts.Pick(title, BirthplacePickerPrompt, entries);
    const bool valid = position >= 0 && position < static_cast<int>(entries.size());
    // A position outside the list, such as -1, counts as the first entry.
    const Byte chosen = static_cast<Byte>(entries[valid ? position : 0].Code);
    const TOrigin& row = Origins()[chosen];
    title += " -> " + row.Name;
    const BirthplaceList next = ListAfter(chosen, listRace);
    parent = next.parent;
    listRace = next.listRace;
    if (!row.HasChildren) return chosen;
  }
}

std::vector<OfferedBirthplace> OfferedBirthplaces(Byte race) {
  std::vector<OfferedBirthplace> offered;
  std::vector<Byte> walk;
  CollectOffered({0, race}, walk, offered);
  return offered;
}

void ChooseBirthplace(AppState& app) {
  TCharacter& character = app.Character;
  character.Birthplace = character.IsNPC || app.Options.RandomBirth ? RollBirthplace(app.dice, character.Race)
                                                                    : PickBirthplace(app.prompts, character.Race);
}

}  // namespace kilnmark
