/*
 * Pins down the data behind the name rolls: the plain lists, where a roll is the number of an
 * entry, and the weighted tables, where an entry covers a band of faces. Tables of cases hold the
 * expected sizes, end entries and chosen bands, and ExpectPlainName and Repeated are the checks
 * run over the entries themselves. The order of a list is part of what is checked, since a moved
 * name would answer to a different roll. A change to the name data therefore needs a matching
 * change to the numbers here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "model/codes.h"
#include "origins/names.h"
#include "output/cp1252.h"

namespace kilnmark {
namespace {

// Real names only: no empty entries, no digits, no stray spaces at either end, and accents
// written as UTF-8 that the sheets' code page can hold.
void ExpectPlainName(std::string_view name, const std::string& where) {
  // This check does not end the function, so the lines after it must cope with an empty name.
  EXPECT_FALSE(name.empty()) << where;
  // ToWindows1252 is asked to put a question mark for what the code page lacks, so finding one in
  // the result shows a character that was lost. A name that itself held a question mark would fail
  // as well.
  EXPECT_EQ(ToWindows1252(name, UnencodableAs::QuestionMark).find('?'), std::string::npos) << where << ": " << name;
  // The cast matters for accented names: the UTF-8 bytes of "Ágata" are negative where char is
  // signed, and std::isdigit is undefined for such values.
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  EXPECT_TRUE(std::none_of(name.begin(), name.end(), isDigit)) << where << ": " << name;
  // front() and back() are undefined on an empty view, and the failed check above has already
  // reported that case.
  if (!name.empty()) {
    EXPECT_NE(name.front(), ' ') << where;
    EXPECT_NE(name.back(), ' ') << where;
  }
}

// Names that stand more than once in a list.
template <typename List>
std::vector<std::string> Repeated(const List& names) {
  // insert() reports false in its second member when the name is already in `seen`. A name that
  // stands three times still comes out once, and the set makes the result alphabetical. For the
  // Wasteland male list the result is just "Rudolf".
  std::set<std::string> seen, repeated;
  for (const auto& name : names)
    if (!seen.insert(std::string(name)).second) repeated.insert(std::string(name));
  return {repeated.begin(), repeated.end()};
}

// One row for each list. `first` is compared with as many leading entries as it holds, so it may
// not be longer than the list.
struct BuiltListCase {
  HumanNameList list;
  const char* label;
  std::size_t size;
  std::vector<std::string> first;
  std::string last;
};

TEST(NameTables, BuiltListsHaveTheirSizesFirstAndLastEntries) {
  using L = HumanNameList;
  const std::vector<BuiltListCase> cases = {
      {L::EmpireMalePick, "Empire male pick", 109, {"Armin", "Adolf", "Adolphus"}, "Wolfgang"},
      {L::EstaliaMale, "Estalia male", 76, {"Adolfo", "Augustin", "Alberto"}, "Victor"},
      {L::BretonniaMale, "Bretonnia male", 63, {"Alain", "Algernon", "André"}, "Yves"},
      {L::TileaMale, "Tilea male", 73, {"Adalberto", "Aldo", "Arnoldo"}, "Vittorio"},
      {L::KislevMale, "Kislev male", 49, {"Abrikosov", "Alexander", "Alexis"}, "Yvevgeni"},
      {L::WastelandMale, "Wasteland male", 114, {"Adriaan", "Alexander", "Alfons"}, "Zacharius"},
      {L::EmpireFemalePick, "Empire female pick", 83, {"Andrea", "Angelika", "Anita"}, "Yvette"},
      {L::EstaliaFemale, "Estalia female", 62, {"Ágata", "Ana", "Ángela"}, "Úrsula"},
      {L::BretonniaFemale, "Bretonnia female", 87, {"Adèle", "Adrienne", "Agnes"}, "Yvonne"},
      {L::TileaFemale, "Tilea female", 54, {"Ada", "Adriana", "Agostina"}, "Yvonne"},
      {L::KislevFemale, "Kislev female", 25, {"Anastasia", "Andrei", "Annya"}, "Zhanna"},
      {L::WastelandFemale, "Wasteland female", 77, {"Ada", "Agnes", "Anna"}, "Wilma"},
      {L::EmpireSurnames, "Empire surnames", 242, {"Adorf", "Albers", "Andra"}, "Zischer"},
      {L::EstaliaSurnames, "Estalia surnames", 47, {"Aguilar", "Aguirre", "Álvarez"}, "Vergara"},
      {L::BretonniaSurnames, "Bretonnia surnames", 86, {"Abril", "Alcover", "Amar"}, "Varennes"},
      {L::TileaSurnames, "Tilea surnames", 117, {"Adolfo", "Alberti", "Antoniola"}, "Vivaldi"},
      {L::KislevSurnames, "Kislev surnames", 101, {"Antonov", "Antonova", "Baranovskaya"}, "Zubkov"},
      {L::WastelandSurnames, "Wasteland surnames", 530, {"Aaftink", "Aalders", "van Aalst"}, "Zijlstra"},
  };
  // The 18 rows are six male, six female and six surname lists. A rise in the number of lists
  // without a new row stops the test here, before the total is formed.
  ASSERT_EQ(cases.size(), static_cast<std::size_t>(HumanNameListCount));
  std::size_t total = 0;
  for (const BuiltListCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<std::string>& names = HumanNames(c.list);
    total += names.size();
    // This has to stop the test on a wrong size: the next lines step an iterator past the leading
    // names and read back(), which need a list at least that long.
    ASSERT_EQ(names.size(), c.size);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + c.first.size()), c.first);
    EXPECT_EQ(names.back(), c.last);
    // Entries are numbered from 1 in the messages, so the number shown for a bad name is also the
    // roll that gives it.
    for (std::size_t i = 0; i < names.size(); ++i) ExpectPlainName(names[i], "entry " + std::to_string(i + 1));
    // Only the Wasteland male list holds a name twice, on purpose.
    if (c.list != L::WastelandMale) {
      EXPECT_TRUE(Repeated(names).empty()) << ::testing::PrintToString(Repeated(names));
    }
  }
  // The male lists add up to 484, the female lists to 388 and the surnames to 1123, together 1995.
  // One name moved from one list to another would leave this sum alone but fail the size checks
  // above.
  EXPECT_EQ(total, 1995u);
}

TEST(NameTables, WastelandMaleListDoublesRudolfOnly) {
  const std::vector<std::string>& names = HumanNames(HumanNameList::WastelandMale);
  ASSERT_EQ(names.size(), 114u);
  // The entry numbers are the rolls, 88 and 97, and the vector counts from 0, hence the minus one.
  // Either roll gives Rudolf, so he has two chances in 114 where the other names have one.
  EXPECT_EQ(names[88 - 1], "Rudolf");
  EXPECT_EQ(names[97 - 1], "Rudolf");
  EXPECT_EQ(Repeated(names), std::vector<std::string>{"Rudolf"});
  // Repeated only tells that a name is doubled, not how often, so the count rules out a third
  // Rudolf.
  EXPECT_EQ(std::count(names.begin(), names.end(), "Rudolf"), 2);
}

TEST(NameTables, WastelandSurnamesKeepTheirLowerCaseParticles) {
  const std::vector<std::string>& names = HumanNames(HumanNameList::WastelandSurnames);
  EXPECT_NE(std::find(names.begin(), names.end(), "van den Akker"), names.end());
  // rfind with position 0 looks at the start of the name only, which makes it a test for a prefix.
  // The space after each particle keeps out names that merely begin with the same letters, and
  // "van den Akker" is counted through its "van ". The lower case has to match as well.
  const auto withParticle = std::count_if(names.begin(), names.end(), [](const std::string& name) {
    return name.rfind("van ", 0) == 0 || name.rfind("de ", 0) == 0 || name.rfind("ter ", 0) == 0;
  });
  // A lower bound, so surnames with a particle can be added without touching this number, though
  // the list's size is fixed above.
  EXPECT_GE(withParticle, 20);
}

TEST(NameTables, KislevSurnamesStandInMaleAndFemaleFormsSideBySide) {
  const std::vector<std::string>& names = HumanNames(HumanNameList::KislevSurnames);
  // Every -ov/-ev/-in form but the last is followed by its -a form; every -skaya by its -sky form.
  int pairs = 0;
  // The loop ends one short of the last entry because each step looks at the name after it. The
  // last name can therefore only be the second half of a pair or stand alone.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    // "Antonov" followed by "Antonova" counts here, as the second is the first with an "a" added.
    if (names[i + 1] == names[i] + "a") ++pairs;
    const std::string& name = names[i];
    // The suffix is compared only when something stands before it, which also keeps the
    // subtraction from wrapping on short names. "Baranovskaya" loses its last five letters,
    // becomes "Baranov", and must be followed by "Baranovsky".
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "skaya") == 0) {
      EXPECT_EQ(names[i + 1], name.substr(0, name.size() - 5) + "sky");
      ++pairs;
    }
  }
  // Fifty pairs take up 100 of the 101 entries. The one left over is the last, Zubkov, which has
  // no female form after it.
  EXPECT_EQ(pairs, 50);
}

// A run of faces, both ends included, that must give Name. {13, 13, "Ca(l)"} is a band of a single
// face.
struct TellingBand {
  int Low;
  int High;
  std::string Name;
};

// Expected figures for one weighted table. The table is held by reference, so nothing is copied
// and the row reads the very table the name functions return.
struct WeightedCase {
  const char* label;
  const WeightedNameTable& table;
  int die;
  std::size_t entries;
  // Widths are counted in faces of the die: a band from 3 to 6 is 4 wide.
  int narrowest;
  int widest;
  std::vector<TellingBand> telling;
};

// The bands' coverage of the die is checked with every other band table.
TEST(NameTables, WeightedTablesHaveTheirDieSizesWidthsAndTellingBands) {
  // The telling bands are samples, with the first and last band of each table among them. The
  // entry count and the two extreme widths watch over the bands that are not listed.
  const std::vector<WeightedCase> cases = {
      {"Empire male",
       EmpireWeightedForenames(Male),
       1000,
       160,
       1,
       33,
       {{1, 2, "Adam"},
        {3, 6, "Adelbert"},
        {7, 14, "Adolf"},
        {15, 22, "Adolphus"},
        {51, 66, "Anders"},
        {141, 164, "Bruno"},
        {293, 324, "Ernst"},
        {341, 372, "Franz"},
        {481, 498, "Hans"},
        {877, 909, "Werner"},
        {910, 942, "Wilhelm"},
        {960, 983, "Wolfgang"},
        {984, 1000, "Wolmar"}}},
      {"Empire female",
       EmpireWeightedForenames(Female),
       1000,
       113,
       2,
       25,
       {{1, 5, "Agnes"},
        {6, 15, "Agnetha"},
        {41, 60, "Andrea"},
        {66, 90, "Anna"},
        {316, 340, "Eva"},
        {476, 495, "Hilda"},
        {661, 680, "Kirsten"},
        {936, 960, "Ursula"},
        {991, 1000, "Mina"}}},
      {"Dwarf male",
       DwarfWeightedForenames(Male),
       1000,
       118,
       4,
       12,
       {{1, 9, "Alaric"},
        {10, 18, "Algrim"},
        {19, 27, "Alrik"},
        {54, 61, "Bel(e)gol"},
        {108, 115, "Brond(i)"},
        {338, 345, "Gotrek"},
        {380, 390, "Grom"},
        {852, 860, "Snorri"},
        {994, 1000, "Zamnil"}}},
      {"Dwarf female",
       DwarfWeightedForenames(Female),
       1000,
       51,
       6,
       27,
       {{1, 23, "Alrika"},
        {24, 46, "Askima"},
        {47, 70, "Astrid"},
        {386, 405, "Helga"},
        {752, 774, "Sigrid"},
        {980, 994, "Vanyra"},
        {995, 1000, "Zylra"}}},
      {"Elf beginnings",
       ElfNameBeginnings(),
       100,
       45,
       1,
       3,
       {{1, 3, "Aes"},
        {6, 8, "Al(d)"},
        {13, 13, "Ca(l)"},
        {20, 21, "Eldi(r)"},
        {41, 43, "Har"},
        {64, 66, "Gil"},
        {91, 92, "Ullia(l)"},
        {99, 100, "Yav(a)"}}},
      {"Elf endings",
       ElfNameEndings(),
       100,
       45,
       1,
       3,
       {{1, 3, "alion"},
        {4, 5, "andar(a)"},
        {13, 13, "ane"},
        {25, 26, "coran(na)"},
        {61, 63, "irllan"},
        {75, 77, "mir"},
        {97, 98, "wen"},
        {99, 100, "wine"}}},
  };
  for (const WeightedCase& c : cases) {
    SCOPED_TRACE(c.label);
    const WeightedNameTable& table = c.table;
    EXPECT_EQ(table.Die, c.die);
    ASSERT_EQ(table.Entries.size(), c.entries);
    // An entry stores only the last face of its band, so its width is the distance from the end of
    // the one before. Starting at 0 makes the first band begin at face 1: Adam ends at 2 and is 2
    // wide, Adelbert ends at 6 and is 4 wide.
    int previous = 0;
    // The starting values are the far ends of what is possible, so the first band already replaces
    // them or equals them.
    int narrowest = c.die, widest = 0;
    for (const Band<std::string_view>& entry : table.Entries) {
      narrowest = std::min(narrowest, entry.UpTo - previous);
      widest = std::max(widest, entry.UpTo - previous);
      previous = entry.UpTo;
      ExpectPlainName(entry.Value, std::string(entry.Value));
    }
    EXPECT_EQ(narrowest, c.narrowest);
    EXPECT_EQ(widest, c.widest);
    for (const TellingBand& band : c.telling) {
      EXPECT_EQ(WeightedEntry(table, band.Low), band.Name) << band.Low;
      EXPECT_EQ(WeightedEntry(table, band.High), band.Name) << band.High;
      // The faces just outside the band must give something else, which fixes both edges exactly.
      // For a band at the edge of the die these are face 0 or one past the last, such as 1001,
      // where no name is found.
      EXPECT_NE(WeightedEntry(table, band.Low - 1), band.Name) << band.Low - 1;
      EXPECT_NE(WeightedEntry(table, band.High + 1), band.Name) << band.High + 1;
    }
    std::vector<std::string_view> names;
    for (const Band<std::string_view>& entry : table.Entries) names.push_back(entry.Value);
    // One name may not own two bands: its chance would then be spread over places that the single
    // band listed for it does not show.
    EXPECT_TRUE(Repeated(names).empty()) << ::testing::PrintToString(Repeated(names));
  }
}

TEST(NameTables, ElfBeginningsAndEndingsShareOneBandPattern) {
  const WeightedNameTable& beginnings = ElfNameBeginnings();
  const WeightedNameTable& endings = ElfNameEndings();
  // The loop below reads both tables with one index, so unequal lengths have to stop the test
  // first.
  ASSERT_EQ(beginnings.Entries.size(), endings.Entries.size());
  for (std::size_t k = 0; k < beginnings.Entries.size(); ++k) {
    // With equal band ends, one face picks the same row in both tables: 13 gives "Ca(l)" as a
    // beginning and "ane" as an ending, and 100 gives "Yav(a)" and "wine".
    EXPECT_EQ(beginnings.Entries[k].UpTo, endings.Entries[k].UpTo) << k;
  }
}

TEST(NameTables, WeightedEntryIsEmptyOutsideTheDie) {
  // The elf tables use a die of 100, so 0 and 101 are the nearest values outside it. The answer is
  // an empty name and not the nearest entry.
  EXPECT_EQ(WeightedEntry(ElfNameBeginnings(), 0), "");
  EXPECT_EQ(WeightedEntry(ElfNameBeginnings(), 101), "");
}

// Copies the views into strings so that a list can be compared with a vector of strings in one
// step.
std::vector<std::string> Texts(std::span<const std::string_view> names) { return {names.begin(), names.end()}; }

TEST(NameTables, NorseForenamesStandAsWritten) {
  // These lists are short enough to be compared in full. They are not in strict alphabetical
  // order, Gitta stands before Brita and Frida comes last, and sorting them would change which
  // roll gives which name.
  EXPECT_EQ(Texts(NorseForenames(Male)),
            (std::vector<std::string>{"Anders", "Bengt", "Holger", "Knud", "Knut", "Olaf", "Ralf", "Rolf"}));
  EXPECT_EQ(
      Texts(NorseForenames(Female)),
      (std::vector<std::string>{"Agnetha", "Alfrida", "Astrid", "Briget", "Gitta", "Brita", "Elfrida", "Erika", "Greta",
                                "Ingrid", "Karelia", "Karin", "Kirsten", "Sigrid", "Sigrun", "Solveig", "Frida"}));
}

// One list that is rolled by plain entry number. The span only looks at the names, which belong to
// the list itself.
struct NumberedCase {
  const char* label;
  std::span<const std::string_view> names;
  std::size_t size;
  std::vector<std::pair<int, std::string>> telling;  // entry number and name
};

TEST(NameTables, HalflingListsHaveTheirSizesAndTellingRows) {
  const std::vector<NumberedCase> cases = {
      {"Halfling male",
       HalflingForenames(Male),
       102,
       {{1, "Harbull"},
        {2, "Fidelius"},
        {3, "Inigo"},
        {4, "Dunno"},
        {5, "Hilberry"},
        {101, "Winston"},
        {102, "Winton"}}},
      {"Halfling female",
       HalflingForenames(Female),
       85,
       {{1, "Jemima"}, {2, "Lilith"}, {3, "Velma"}, {4, "Halrida"}, {85, "Willa"}}},
      {"Halfling surnames",
       HalflingSurnames(),
       47,
       {{1, "Furfoot"}, {2, "Burrfoot"}, {3, "Briartree"}, {4, "Greendale"}, {46, "Wanderfar"}, {47, "Winterfoot"}}},
  };
  for (const NumberedCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The rows below are read by number without a bounds check of their own, so a short list must
    // end the test here.
    ASSERT_EQ(c.names.size(), c.size);
    for (const auto& [number, name] : c.telling) EXPECT_EQ(c.names[number - 1], name) << number;
    for (std::string_view name : c.names) ExpectPlainName(name, std::string(name));
    EXPECT_TRUE(Repeated(c.names).empty()) << ::testing::PrintToString(Repeated(c.names));
  }
}

TEST(NameTables, EmpirePickListsAreNotTheWeightedTables) {
  // The two sets overlap only in part; Armin, first of the male pick list, is never rolled.
  for (Byte sex : {Male, Female}) {
    const std::vector<std::string>& pick =
        HumanNames(sex == Male ? HumanNameList::EmpireMalePick : HumanNameList::EmpireFemalePick);
    const WeightedNameTable& weighted = EmpireWeightedForenames(sex);
    // Counts the pick list's names that also occur in the weighted table. The two checks that
    // follow ask for at least one such name and at least one missing, for each sex.
    const auto inWeighted = std::count_if(pick.begin(), pick.end(), [&](const std::string& name) {
      return std::any_of(weighted.Entries.begin(), weighted.Entries.end(),
                         [&](const Band<std::string_view>& entry) { return entry.Value == name; });
    });
    EXPECT_GT(inWeighted, 0) << int(sex);
    // std::count_if gives a signed number and size() an unsigned one, so the cast keeps the
    // comparison between signed values.
    EXPECT_LT(inWeighted, static_cast<long>(pick.size())) << int(sex);
  }
  const WeightedNameTable& male = EmpireWeightedForenames(Male);
  EXPECT_TRUE(std::none_of(male.Entries.begin(), male.Entries.end(),
                           [](const Band<std::string_view>& entry) { return entry.Value == "Armin"; }));
}

// A full name's given name is its first word: no forename or elf name part may hold a space.
TEST(NameTables, NoForenameHoldsASpace) {
  // Surname lists are left out on purpose, as "van Aalst" may hold a space. The vector keeps views
  // into the lists, which therefore have to live until the last loop.
  std::vector<std::string_view> forenames;
  for (const HumanNameList list :
       {HumanNameList::EmpireMalePick, HumanNameList::EstaliaMale, HumanNameList::BretonniaMale,
        HumanNameList::TileaMale, HumanNameList::KislevMale, HumanNameList::WastelandMale,
        HumanNameList::EmpireFemalePick, HumanNameList::EstaliaFemale, HumanNameList::BretonniaFemale,
        HumanNameList::TileaFemale, HumanNameList::KislevFemale, HumanNameList::WastelandFemale})
    for (const std::string& name : HumanNames(list)) forenames.push_back(name);
  for (const Byte sex : {Byte{Male}, Byte{Female}}) {
    // Addresses are listed because a braced list cannot hold references, and copying the tables
    // would leave the collected views pointing into temporaries.
    for (const WeightedNameTable* table : {&EmpireWeightedForenames(sex), &DwarfWeightedForenames(sex)})
      for (const auto& band : table->Entries) forenames.push_back(band.Value);
    for (const std::string_view name : NorseForenames(sex)) forenames.push_back(name);
    for (const std::string_view name : HalflingForenames(sex)) forenames.push_back(name);
  }
  for (const WeightedNameTable* table : {&ElfNameBeginnings(), &ElfNameEndings()})
    for (const auto& band : table->Entries) forenames.push_back(band.Value);
  // A space in an elf beginning or ending would split a single elf name in two, since the two
  // parts are joined directly into one word.
  for (const std::string_view name : forenames) EXPECT_EQ(name.find(' '), std::string_view::npos) << name;
}

}  // namespace
}  // namespace kilnmark
