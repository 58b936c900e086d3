#pragma once
// The name generator: names in the fashion of each race, from the name tables below. Human names
// follow the realm of the place of birth; a Dwarf's second name is made from a parent's forename.
// Sex: 0 male, any other value female. Realm: a realm code of the birthplace table.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/character.h"
#include "model/dice.h"
#include "model/prompts.h"
#include "model/tables.h"

namespace kilnmark {

struct AppState;

// ---- Name tables ----

// The Human lists built into memory, in the order they are filled. Each is numbered from 1:
// a roll of 1Dn picks entry number roll, and the picker shows the whole list in this order.
enum class HumanNameList : int {
  EmpireMalePick,  // picker only
  EstaliaMale,
  BretonniaMale,
  TileaMale,
  KislevMale,
  WastelandMale,
  EmpireFemalePick,  // picker only
  EstaliaFemale,
  BretonniaFemale,
  TileaFemale,
  KislevFemale,
  WastelandFemale,
  EmpireSurnames,
  EstaliaSurnames,
  BretonniaSurnames,
  TileaSurnames,
  KislevSurnames,
  WastelandSurnames,
};
constexpr int HumanNameListCount = 18;

// The 18 Human lists, built on first use.
const std::vector<std::string>& HumanNames(HumanNameList list);

// Names by a roll of 1Die: the bands cover 1..Die. BandOfRoll, when given, holds the place of
// each roll's band (BandsByRoll over Entries with Die faces).
struct WeightedNameTable {
  int Die;
  std::span<const Band<std::string_view>> Entries;
  std::span<const std::uint16_t> BandOfRoll = {};
};

// The entry whose band holds the roll; empty for a roll outside the die.
std::string_view WeightedEntry(const WeightedNameTable& table, int roll);

// Fixed tables, read by the roll alone.
const WeightedNameTable& EmpireWeightedForenames(Byte sex);
const WeightedNameTable& DwarfWeightedForenames(Byte sex);
const WeightedNameTable& ElfNameBeginnings();
const WeightedNameTable& ElfNameEndings();
std::span<const std::string_view> NorseForenames(Byte sex);
std::span<const std::string_view> HalflingForenames(Byte sex);
std::span<const std::string_view> HalflingSurnames();

// The lists a Human of the sex and realm rolls on and picks from.
// Realms 2, 3, 5, 7 and 8 roll and pick on their own lists; every other realm picks from the
// Empire pick lists, which are not the weighted tables an Empire forename is rolled on.
const std::vector<std::string>& ForenamePickList(Byte sex, Byte realm);
const std::vector<std::string>& SurnameList(Byte realm);

// ---- Name operations ----

// A forename as the table holds it, for the record to copy into a text it keeps: the entry lives
// as long as the program. The rolls and the log are those of the forenames below.
std::string_view HumanForenameEntry(Dice& dice, Byte sex, Byte realm);
std::string_view DwarfForenameEntry(Dice& dice, Byte sex);
std::string_view HalflingForenameEntry(Dice& dice, Byte sex);
// HumanForenameEntry written into `name`, which keeps its room.
void AssignHumanForename(Dice& dice, Byte sex, Byte realm, std::string& name);
// ElfName written into `name`, which keeps its room.
void AssignElfName(Dice& dice, std::string& name);

std::string HumanForename(Dice& dice, Byte sex, Byte realm);
std::string HumanSurname(Dice& dice, Byte realm);
std::string HumanFullName(Dice& dice, Byte sex, Byte realm);
// A beginning followed directly by an ending; the ending is rolled first.
std::string ElfName(Dice& dice);
std::string ElfFullName(Dice& dice);
std::string DwarfForename(Dice& dice, Byte sex);
// From the father's (son) or mother's (daughter) forename while either parent lives; when both
// are dead, 1D100 over 50 still takes the parent's name, otherwise a fresh forename is used.
std::string DwarfSecondName(Dice& dice, Byte sex, const TRelation& mother, const TRelation& father);
std::string DwarfFullName(Dice& dice, Byte sex, const TRelation& mother, const TRelation& father);
std::string HalflingForename(Dice& dice, Byte sex);
std::string HalflingSurname(Dice& dice);
std::string HalflingFullName(Dice& dice, Byte sex);

// The full name for the race; nothing for an unknown race.
std::optional<std::string> GenerateName(Dice& dice, Byte race, Byte sex, Byte realm, const TRelation& father,
                                        const TRelation& mother);

// A full name's parts: the given name up to the first space (no forename holds one), and the
// family name after it, empty for a name of one word.
std::string_view GivenNamePart(std::string_view fullName);
std::string_view FamilyNamePart(std::string_view fullName);

// The full name for the race of one whose given name is fixed: with the family name when one is
// given, otherwise the rest by the race's rule (a Human's or a Halfling's surname, a Wood Elf's
// second name, a Dwarf's second name from the parents); the given name alone for an unknown race.
std::string NameWithGivenName(Dice& dice, Byte race, Byte sex, Byte realm, std::string_view given,
                              const std::optional<std::string>& familyName, const TRelation& father,
                              const TRelation& mother);

// Generation step: a random NPC, a non-Human or RandomName on gets a generated Name; an ordinary
// Human with RandomName off keeps Name as it is, for the user to type or pick.
void NameCharacter(AppState& app);

// Forename, then surname, chosen in the picker; empty (and no picker) for any race but Human.
std::string PickHumanName(Prompts& prompts, Byte race, Byte sex, Byte realm);

inline constexpr const char* ForenamePickerTitle = "Forename?";
inline constexpr const char* ForenamePickerPrompt = "Pick the character's forename.";
inline constexpr const char* SurnamePickerTitleSuffix = " who?";
inline constexpr const char* SurnamePickerPrompt = "Now pick the character's surname.";

}  // namespace kilnmark
