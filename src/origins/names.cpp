/*
 * Builds names for four races by rolling on name tables, or for a Human by letting the user pick
 * from lists. A roll yields a view of a table entry, and the text is copied when it reaches a
 * record or a returned string. AssignGeneratedName holds the rules for a full name; NameCharacter,
 * GenerateName and the full-name functions go through it, while NameWithGivenName rolls the part
 * after a fixed given name. The order of the rolls decides which name the Dice give, so it must
 * stay as it is.
 */
#include "origins/names.h"

#include <array>

#include "model/app_state.h"
#include "model/codes.h"
#include "origins/homeland.h"
#include "origins/names_data.h"

namespace kilnmark {
namespace {

using HumanNameLists = std::array<std::vector<std::string>, HumanNameListCount>;

name_data::Names HumanListSource(HumanNameList list) {
  using L = HumanNameList;
  switch (list) {
    case L::EmpireMalePick: return name_data::EmpireMalePick();
    case L::EstaliaMale: return name_data::EstaliaMale();
    case L::BretonniaMale: return name_data::BretonniaMale();
    case L::TileaMale: return name_data::TileaMale();
    case L::KislevMale: return name_data::KislevMale();
    case L::WastelandMale: return name_data::WastelandMale();
    case L::EmpireFemalePick: return name_data::EmpireFemalePick();
    case L::EstaliaFemale: return name_data::EstaliaFemale();
    case L::BretonniaFemale: return name_data::BretonniaFemale();
    case L::TileaFemale: return name_data::TileaFemale();
    case L::KislevFemale: return name_data::KislevFemale();
    case L::WastelandFemale: return name_data::WastelandFemale();
    case L::EmpireSurnames: return name_data::EmpireSurnames();
    case L::EstaliaSurnames: return name_data::EstaliaSurnames();
    case L::BretonniaSurnames: return name_data::BretonniaSurnames();
    case L::TileaSurnames: return name_data::TileaSurnames();
    case L::KislevSurnames: return name_data::KislevSurnames();
    case L::WastelandSurnames: return name_data::WastelandSurnames();
  }
  // Each enumerator has a case above, so this empty list is reached only by a number cast from
  // outside the enum.
  return {};
}

// The static is built by the first call and never changed after, so references and views into
// these lists stay valid while names are being made.
const HumanNameLists& Lists() {
  static const HumanNameLists lists = [] {
    HumanNameLists built;
    // The enumerator's number is the index of its list, so HumanNameListCount must grow with the
    // enum. If it were too small, the last lists would be missing and HumanNames would read past
    // the array.
    for (int i = 0; i < HumanNameListCount; ++i) {
      const name_data::Names source = HumanListSource(static_cast<HumanNameList>(i));
      built[i].assign(source.begin(), source.end());
    }
    return built;
  }();
  return lists;
}

bool IsMale(Byte sex) { return sex == Male; }

// The Human lists a realm rolls on and picks from.
struct RealmNameLists {
  Byte Realm;
  HumanNameList Male;
  HumanNameList Female;
  HumanNameList Surnames;
};

// The realms with lists of their own; every other realm picks from the Empire's.
constexpr std::array<RealmNameLists, 5> OwnNameLists = {{
    {RealmWasteland, HumanNameList::WastelandMale, HumanNameList::WastelandFemale, HumanNameList::WastelandSurnames},
    {RealmBretonnia, HumanNameList::BretonniaMale, HumanNameList::BretonniaFemale, HumanNameList::BretonniaSurnames},
    {RealmKislev, HumanNameList::KislevMale, HumanNameList::KislevFemale, HumanNameList::KislevSurnames},
    {RealmTilea, HumanNameList::TileaMale, HumanNameList::TileaFemale, HumanNameList::TileaSurnames},
    {RealmEstalia, HumanNameList::EstaliaMale, HumanNameList::EstaliaFemale, HumanNameList::EstaliaSurnames},
}};
// Kept apart from OwnNameLists so that HasOwnNameLists is false for the Empire. That sends Empire
// forename rolls to the weighted tables, while surnames and the picker still use these lists.
constexpr RealmNameLists EmpireNameLists = {RealmEmpire, HumanNameList::EmpireMalePick, HumanNameList::EmpireFemalePick,
                                            HumanNameList::EmpireSurnames};

// Each realm's own lists, found by the realm when compiled: every Human relative's name asks.
constexpr std::array<const RealmNameLists*, RealmCount> OwnNameListsByRealm = [] {
  // The braces start each pointer as null, which is what marks a realm without lists of its own. A
  // Realm at or above RealmCount in OwnNameLists would stop the build, as a constant expression
  // may not write past an array.
  std::array<const RealmNameLists*, RealmCount> byRealm{};
  for (const RealmNameLists& lists : OwnNameLists) byRealm[lists.Realm] = &lists;
  return byRealm;
}();

// The realm's own lists; nothing for a realm that uses the Empire's.
const RealmNameLists* OwnNameListsOf(Byte realm) { return realm < RealmCount ? OwnNameListsByRealm[realm] : nullptr; }

bool HasOwnNameLists(Byte realm) { return OwnNameListsOf(realm) != nullptr; }

// A realm code at or above RealmCount also gets the Empire's lists, because OwnNameListsOf answers
// null for it.
const RealmNameLists& NameListsOf(Byte realm) {
  const RealmNameLists* own = OwnNameListsOf(realm);
  return own ? *own : EmpireNameLists;
}

// The name, after describing the roll that gave it. Names are the tables' own entries, which live
// as long as the program: a name is copied only into the record that keeps it.
std::string_view Named(Dice& dice, std::string_view name) {
  if (RollLog* log = dice.Recording()) log->Gives(name);
  return name;
}

// Every entry is equally likely. The result points into the list's own text, so the list must
// outlive it: pass the lists from Lists() or the fixed tables, not a temporary vector of strings.
template <typename List>
std::string_view RollOnList(Dice& dice, const List& list, std::string_view what) {
  // For an empty list the size is 0, and any roll then fails one of the two tests below, so
  // nothing is read.
  const int size = static_cast<int>(list.size());
  const int roll = dice.RollFor(what, 1, size);
  // Like a weighted table, a face outside the list gives no name instead of a read past its end.
  if (roll < 1 || roll > size) return Named(dice, {});
  // Entries are numbered from 1: in a list of 12, a roll of 1 reads index 0 and a roll of 12 reads
  // index 11.
  return Named(dice, list[roll - 1]);
}

// The die has table.Die faces, not one for each entry, since a band may cover several faces and so
// make its name more likely.
[[gnu::always_inline]] inline std::string_view RollOnTable(Dice& dice, const WeightedNameTable& table,
                                                           std::string_view what) {
  return Named(dice, WeightedEntry(table, dice.RollFor(what, 1, table.Die)));
}

constexpr std::string_view ForenameRoll = "Given name";
constexpr std::string_view SurnameRoll = "Surname";

// What the rolls of a Wood Elf name's two parts are described as: a given name's or a second
// name's.
struct ElfNameRolls {
  std::string_view Ending;
  std::string_view Beginning;
};
constexpr ElfNameRolls ElfForenameRolls{"Given name ending", "Given name beginning"};
constexpr ElfNameRolls ElfSecondNameRolls{"Second name ending", "Second name beginning"};

// The ending is rolled first.
void AppendElfName(Dice& dice, const ElfNameRolls& rolls, std::string& name) {
  // Held in a variable because the text runs beginning first while the dice run ending first.
  // Rolling inside the appends would swap the two rolls and change the name.
  const std::string_view ending = RollOnTable(dice, ElfNameEndings(), rolls.Ending);
  name.append(RollOnTable(dice, ElfNameBeginnings(), rolls.Beginning)).append(ending);
}

std::string RolledElfName(Dice& dice, const ElfNameRolls& rolls) {
  std::string name;
  AppendElfName(dice, rolls, name);
  return name;
}

std::string_view HumanSurnameEntry(Dice& dice, Byte realm) { return RollOnList(dice, SurnameList(realm), SurnameRoll); }
std::string_view HalflingSurnameEntry(Dice& dice) { return RollOnList(dice, HalflingSurnames(), SurnameRoll); }

// The second name the parents give, or a fresh one (DwarfSecondName), after `name`.
void AppendDwarfSecondName(Dice& dice, Byte sex, const TRelation& mother, const TRelation& father, std::string& name) {
  // Either parent alive is enough to use the parent's name, even when that parent is dead.
  bool fromParent = mother.Age != 0 || father.Age != 0;
  // The die is rolled only when both Ages are 0, so a living parent uses up no roll and adds
  // nothing to the log. A 50 means a fresh name and a 51 the parent's, an even chance.
  if (!fromParent) {
    fromParent = dice.RollFor("Second name from a parent", 1, 100) > 50;
    if (RollLog* log = dice.Recording()) log->Gives(fromParent ? "yes, over 50" : "no, 50 or under");
  }
  if (fromParent) {
    // The parent's Name is used whole and the ending joined without a space: a father named Borin
    // gives a son Borinsson, a mother named Helga gives a daughter Helgasdottir. A Name of two
    // words would carry its space into the second name.
    name.append(IsMale(sex) ? father.Name : mother.Name).append(IsMale(sex) ? "sson" : "sdottir");
    return;
  }
  // The fresh forename comes from the table of the character's own sex, and its endings differ
  // from those of a parent's name: a rolled Borin gives Borinsnev.
  name.append(RollOnTable(dice, DwarfWeightedForenames(sex), "Second name")).append(IsMale(sex) ? "snev" : "sniz");
}

// A forename and a surname with a space between, rolled in that order, as `name`.
void AssignFullName(std::string& name, std::string_view forename, std::string_view surname) {
  // The views must not point into `name`, which is overwritten first. The space is written even
  // when a roll gave no text.
  name.assign(forename).append(" ").append(surname);
}

// GenerateName's name written into `name`, so that the record's text keeps its room; false, and
// `name` as it was, for an unknown race.
bool AssignGeneratedName(Dice& dice, Byte race, Byte sex, Byte realm, const TRelation& father, const TRelation& mother,
                         std::string& name) {
  switch (race) {
    case Human: {
      // Rolled in a statement of its own because C++ does not fix the order in which a call's
      // arguments are evaluated; with both rolls in one call the surname could be rolled first.
      const std::string_view forename = HumanForenameEntry(dice, sex, realm);
      AssignFullName(name, forename, HumanSurnameEntry(dice, realm));
      return true;
    }
    case WoodElf:
      // AppendElfName only adds to the text, so an old name left here would stay in front of the
      // new one.
      name.clear();
      AppendElfName(dice, ElfForenameRolls, name);
      name += ' ';
      AppendElfName(dice, ElfSecondNameRolls, name);
      return true;
    case Dwarf:
      // This overwrites `name` before the parents are read, so `name` must not be the Name of
      // either parent passed in.
      name.assign(DwarfForenameEntry(dice, sex)).append(" ");
      // The mother comes first here but second in this function's own parameters. Both have the
      // same type, so a swap would compile and give sons the mother's name.
      AppendDwarfSecondName(dice, sex, mother, father, name);
      return true;
    case Halfling: {
      const std::string_view forename = HalflingForenameEntry(dice, sex);
      AssignFullName(name, forename, HalflingSurnameEntry(dice));
      return true;
    }
    default: return false;
  }
}

}  // namespace

// The index is not checked, so the value must be one of the enumerators.
const std::vector<std::string>& HumanNames(HumanNameList list) { return Lists()[static_cast<int>(list)]; }

std::string_view WeightedEntry(const WeightedNameTable& table, int roll) {
  const std::string_view* name = BandAtRoll(table.Entries, table.BandOfRoll, roll);
  return name == nullptr ? std::string_view{} : *name;
}

const WeightedNameTable& EmpireWeightedForenames(Byte sex) {
  return IsMale(sex) ? name_data::EmpireMaleWeighted() : name_data::EmpireFemaleWeighted();
}
const WeightedNameTable& DwarfWeightedForenames(Byte sex) {
  return IsMale(sex) ? name_data::DwarfMaleWeighted() : name_data::DwarfFemaleWeighted();
}
const WeightedNameTable& ElfNameBeginnings() { return name_data::ElfBeginnings(); }
const WeightedNameTable& ElfNameEndings() { return name_data::ElfEndings(); }
std::span<const std::string_view> NorseForenames(Byte sex) {
  return IsMale(sex) ? name_data::NorseMale() : name_data::NorseFemale();
}
std::span<const std::string_view> HalflingForenames(Byte sex) {
  return IsMale(sex) ? name_data::HalflingMale() : name_data::HalflingFemale();
}
std::span<const std::string_view> HalflingSurnames() { return name_data::HalflingSurnames(); }

// A Norse Human is offered the Empire's forenames here, although RolledHumanForename rolls on the
// Norse ones, since RealmNorsca has no entry in OwnNameLists.
const std::vector<std::string>& ForenamePickList(Byte sex, Byte realm) {
  const RealmNameLists& lists = NameListsOf(realm);
  return HumanNames(IsMale(sex) ? lists.Male : lists.Female);
}

const std::vector<std::string>& SurnameList(Byte realm) { return HumanNames(NameListsOf(realm).Surnames); }

namespace {

// HumanForenameEntry, inlined into the writing of a relative's forename too: a step names many.
[[gnu::always_inline]] inline std::string_view RolledHumanForename(Dice& dice, Byte sex, Byte realm) {
  if (HasOwnNameLists(realm)) return RollOnList(dice, ForenamePickList(sex, realm), ForenameRoll);
  // Norse Humans have short forename lists of their own but take Empire surnames.
  if (realm == RealmNorsca) return RollOnList(dice, NorseForenames(sex), ForenameRoll);
  // The Empire lands here, and so does any realm code that matched neither test above.
  return RollOnTable(dice, EmpireWeightedForenames(sex), ForenameRoll);
}

}  // namespace

std::string_view HumanForenameEntry(Dice& dice, Byte sex, Byte realm) { return RolledHumanForename(dice, sex, realm); }

void AssignHumanForename(Dice& dice, Byte sex, Byte realm, std::string& name) {
  name.assign(RolledHumanForename(dice, sex, realm));
}

std::string_view DwarfForenameEntry(Dice& dice, Byte sex) {
  return RollOnTable(dice, DwarfWeightedForenames(sex), ForenameRoll);
}

std::string_view HalflingForenameEntry(Dice& dice, Byte sex) {
  return RollOnList(dice, HalflingForenames(sex), ForenameRoll);
}

void AssignElfName(Dice& dice, std::string& name) {
  name.clear();
  AppendElfName(dice, ElfForenameRolls, name);
}

std::string HumanForename(Dice& dice, Byte sex, Byte realm) {
  return std::string(HumanForenameEntry(dice, sex, realm));
}

std::string HumanSurname(Dice& dice, Byte realm) { return std::string(HumanSurnameEntry(dice, realm)); }

std::string HumanFullName(Dice& dice, Byte sex, Byte realm) {
  std::string name;
  // The Human case reads neither parent, so empty ones will do, and the result can be ignored
  // because the race is known.
  AssignGeneratedName(dice, Human, sex, realm, {}, {}, name);
  return name;
}

std::string ElfName(Dice& dice) {
  std::string name;
  AssignElfName(dice, name);
  return name;
}

std::string ElfFullName(Dice& dice) {
  std::string name;
  // Sex and realm are passed as 0 because the Wood Elf case reads neither.
  AssignGeneratedName(dice, WoodElf, 0, 0, {}, {}, name);
  return name;
}

std::string DwarfForename(Dice& dice, Byte sex) { return std::string(DwarfForenameEntry(dice, sex)); }

std::string DwarfSecondName(Dice& dice, Byte sex, const TRelation& mother, const TRelation& father) {
  std::string name;
  AppendDwarfSecondName(dice, sex, mother, father, name);
  return name;
}

std::string DwarfFullName(Dice& dice, Byte sex, const TRelation& mother, const TRelation& father) {
  std::string name;
  // The parents change places on the way: this function takes the mother first,
  // AssignGeneratedName the father.
  AssignGeneratedName(dice, Dwarf, sex, 0, father, mother, name);
  return name;
}

std::string HalflingForename(Dice& dice, Byte sex) { return std::string(HalflingForenameEntry(dice, sex)); }

std::string HalflingSurname(Dice& dice) { return std::string(HalflingSurnameEntry(dice)); }

std::string HalflingFullName(Dice& dice, Byte sex) {
  std::string name;
  AssignGeneratedName(dice, Halfling, sex, 0, {}, {}, name);
  return name;
}

std::optional<std::string> GenerateName(Dice& dice, Byte race, Byte sex, Byte realm, const TRelation& father,
                                        const TRelation& mother) {
  std::string name;
  if (!AssignGeneratedName(dice, race, sex, realm, father, mother, name)) return std::nullopt;
  return name;
}

// Without a space, find gives npos and substr returns the whole text. The result is a view into
// fullName and lasts only as long as that text.
std::string_view GivenNamePart(std::string_view fullName) { return fullName.substr(0, fullName.find(' ')); }

std::string_view FamilyNamePart(std::string_view fullName) {
  const std::size_t space = fullName.find(' ');
  // The test is needed because npos + 1 wraps round to 0, which would return a one-word name as
  // its own family name. The cut is at the first space, so a name of three words keeps the last
  // two here.
  return space == std::string_view::npos ? std::string_view{} : fullName.substr(space + 1);
}

std::string NameWithGivenName(Dice& dice, Byte race, Byte sex, Byte realm, std::string_view given,
                              const std::optional<std::string>& familyName, const TRelation& father,
                              const TRelation& mother) {
  const auto named = [&](const std::string& rest) { return std::string(given) + " " + rest; };
  // An empty familyName differs from an absent one: empty text gives the given name alone, while
  // nullopt goes on to roll the rest. When it is present no dice are rolled, whatever the race.
  if (familyName) return familyName->empty() ? std::string(given) : named(*familyName);
  switch (race) {
    case Human: return named(HumanSurname(dice, realm));
    // Rolls just the second name's ending and beginning, two rolls where a full Wood Elf name
    // takes four.
    case WoodElf: return named(RolledElfName(dice, ElfSecondNameRolls));
    case Dwarf: return named(DwarfSecondName(dice, sex, mother, father));
    case Halfling: return named(HalflingSurname(dice));
    default: return std::string(given);
  }
}

void NameCharacter(AppState& app) {
  TCharacter& character = app.Character;
  if (!character.IsNPC && character.Race == Human && !app.Options.RandomName) return;
  // Race, Gender and Birthplace must be set before this step, and for a Dwarf also both parents'
  // Name and Age. The result is not needed: an unknown race leaves Name untouched.
  AssignGeneratedName(app.dice, character.Race, character.Gender, RealmOf(character.Birthplace), character.Father,
                      character.Mother, character.Name);
}

namespace {

// Keeps the order of the names and leaves none out, because PickText uses the picked position as
// an index into the same list.
std::vector<PickerEntry> TextEntries(const std::vector<std::string>& names) {
  std::vector<PickerEntry> entries;
  entries.reserve(names.size());
  for (const std::string& name : names) entries.push_back(PickerEntry{name, -1});
  return entries;
}

std::string PickText(Prompts& prompts, const std::string& title, const std::string& prompt,
                     const std::vector<std::string>& names) {
  // Pick must return a position within names, as the index is not checked.
  return names[prompts.Pick(title, prompt, TextEntries(names))];
}

}  // namespace

std::string PickHumanName(Prompts& prompts, Byte race, Byte sex, Byte realm) {
  if (race != Human) return {};
  // The forename has to be picked first because it becomes part of the second picker's title:
  // picking Anna asks "Anna who?".
  const std::string forename =
      PickText(prompts, ForenamePickerTitle, ForenamePickerPrompt, ForenamePickList(sex, realm));
  const std::string surname =
      PickText(prompts, forename + SurnamePickerTitleSuffix, SurnamePickerPrompt, SurnameList(realm));
  return forename + " " + surname;
}

}  // namespace kilnmark
