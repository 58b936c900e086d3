// Every band table of the rules covers its range: bands from 1 on with increasing UpTo, so no
// number falls in a gap or in two bands; a rolled table ends exactly at its die.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "careers/career_selection.h"
#include "careers/skill_rules.h"
#include "generation/appearance.h"
#include "generation/driver.h"
#include "generation/family.h"
#include "generation/physical.h"
#include "model/codes.h"
#include "model/tables.h"
#include "origins/homeland.h"
#include "origins/names.h"

namespace kilnmark {
namespace {

constexpr int ByAge = 0;  // not rolled: ages after the last band take no band

// A band table reduced to what the coverage check needs. Dropping the bands' values lets tables of
// names, skills, careers and rows stand in one list.
struct BandTable {
  std::string label;
  std::vector<int> upTos;
  int die;  // the table is rolled on 1Ddie; ByAge for a table read by age
};

// Copies just the upper ends of the bands, in table order. The order must be kept, since the check
// relies on it to find gaps and overlaps.
template <class T>
BandTable Table(std::string label, std::span<const Band<T>> bands, int die) {
  BandTable table{std::move(label), {}, die};
  for (const Band<T>& band : bands) table.upTos.push_back(band.UpTo);
  return table;
}

std::string RaceLabel(const std::string& what, Byte race) { return what + " of race " + std::to_string(race); }

// The birthplace tables of a race and every table their bands roll on, each once.
void AddBirthplaceTables(const BirthplaceRollTable& table, std::set<const BirthplaceRollTable*>& seen,
                         std::vector<BandTable>& tables) {
  // Tables are told apart by address. The check ends the recursion when tables lead back to one
  // another, and keeps a table shared by several races from being listed twice.
  if (!seen.insert(&table).second) return;
  tables.push_back(Table(std::string("birthplaces of ") + table.Name, table.Bands, 100));
  for (const Band<BirthplaceOutcome>& band : table.Bands) {
    // A null Then means that the band rolls on no further table.
    if (band.Value.Then != nullptr) AddBirthplaceTables(*band.Value.Then, seen, tables);
  }
}

// Gathers the tables by asking for each combination of race, sex, class and realm that the loops
// name. A new band table is checked only once it is added here.
std::vector<BandTable> EveryBandTable() {
  std::vector<BandTable> tables;
  tables.push_back(Table("random NPC race", RandomNpcRaceBands(), 100));
  tables.push_back(Table("weight", WeightBands(), 100));
  // Naming the type lets the argument convert to a span; deducing it from the argument would not
  // allow a conversion.
  tables.push_back(Table<DistinguishingRow>("distinguishing characteristics", DistinguishingTable(), 100));
  tables.push_back(Table("parents alive", ParentSurvivalBands(), 100));
  for (Byte sex : {Male, Female}) {
    const std::string suffix = sex == Male ? " male" : " female";
    const WeightedNameTable& empire = EmpireWeightedForenames(sex);
    const WeightedNameTable& dwarf = DwarfWeightedForenames(sex);
    // The name tables carry their own die, so the expected end comes from the table and not from a
    // fixed 100.
    tables.push_back(Table("Empire forenames" + suffix, empire.Entries, empire.Die));
    tables.push_back(Table("Dwarf forenames" + suffix, dwarf.Entries, dwarf.Die));
  }
  tables.push_back(Table("Elf name beginnings", ElfNameBeginnings().Entries, ElfNameBeginnings().Die));
  tables.push_back(Table("Elf name endings", ElfNameEndings().Entries, ElfNameEndings().Die));
  // Shared by all the races, so that a birthplace table reached from two of them is added once.
  std::set<const BirthplaceRollTable*> seen;
  for (Byte race = 0; race < RaceCount; ++race) {
    AddBirthplaceTables(*BirthplaceTableOfRace(race), seen, tables);
    tables.push_back(Table(RaceLabel("weight change by height", race), HeightWeightChangeBands(race), 100));
    tables.push_back(Table(RaceLabel("spouse chance", race), FamilyRulesOf(race).SpouseChance, ByAge));
    tables.push_back(Table(RaceLabel("children chance", race), FamilyRulesOf(race).ChildrenChance, ByAge));
    tables.push_back(Table(RaceLabel("skill count modifier", race), AgeSkillModifierBands(race), ByAge));
    for (Byte careerClass : {Warrior, Ranger, Rogue}) {
      tables.push_back(Table(RaceLabel("starting skills of class " + std::to_string(careerClass), race),
                             StartingSkillBands(careerClass, race), 100));
    }
    for (Byte careerClass : {Warrior, Ranger, Rogue, Academic}) {
      for (Byte realm : {RealmEmpire, RealmWasteland}) {
        const std::string what =
            "basic careers of class " + std::to_string(careerClass) + " in realm " + std::to_string(realm);
        tables.push_back(Table(RaceLabel(what, race), BasicCareerBands(careerClass, race, realm), 100));
      }
    }
  }
  return tables;
}

// A band starts one above the previous UpTo, so strictly rising ends are enough to rule out gaps
// and overlaps. For the random NPC race the ends 82, 88, 90 and 100 give 1-82, 83-88, 89-90 and
// 91-100.
TEST(BandTables, EveryTableCoversItsRangeWithoutGapOrOverlap) {
  for (const BandTable& table : EveryBandTable()) {
    SCOPED_TRACE(table.label);
    // Without this an empty table read by age would pass, as the loop below would have nothing to
    // compare.
    ASSERT_FALSE(table.upTos.empty());
    // Starting from 0 forces the first UpTo to be at least 1.
    int previous = 0;
    for (int upTo : table.upTos) {
      EXPECT_GT(upTo, previous);
      previous = upTo;
    }
    // For a rolled table the last end must equal the die: a lower one leaves high rolls without a
    // band, a higher one makes part of the last band unreachable.
    if (table.die != ByAge) {
      EXPECT_EQ(previous, table.die);
    }
  }
}

// A table read by roll gives every roll, and those outside its die, what halving it gives.
TEST(BandTables, ATableReadByRollGivesWhatHalvingItGives) {
  const std::vector<std::pair<std::string, const WeightedNameTable*>> names = {
      {"Empire forenames male", &EmpireWeightedForenames(Male)},
      {"Empire forenames female", &EmpireWeightedForenames(Female)},
      {"Dwarf forenames male", &DwarfWeightedForenames(Male)},
      {"Dwarf forenames female", &DwarfWeightedForenames(Female)},
      {"Elf name beginnings", &ElfNameBeginnings()},
      {"Elf name endings", &ElfNameEndings()},
  };
  for (const auto& [label, table] : names) {
    // BandOfRoll needs exactly one entry for each face of the die.
    EXPECT_EQ(table->BandOfRoll.size(), static_cast<std::size_t>(table->Die)) << label;
    // Runs past both ends of the die, from -1 to two above it, to compare the direct lookup with
    // the search where there is no entry for the roll.
    for (int roll = -1; roll <= table->Die + 2; ++roll) {
      const std::string_view* halved = BandValue(table->Entries, roll);
      // A search that finds no band returns null, and the direct lookup must then give an empty
      // view.
      EXPECT_EQ(WeightedEntry(*table, roll), halved == nullptr ? std::string_view{} : *halved) << label << " " << roll;
    }
  }
  for (int roll = -1; roll <= 102; ++roll) {
    // Compares pointers: both ways must reach the same row of the table, or both give null, and an
    // equal copy would not do.
    EXPECT_EQ(DistinguishingRowForRoll(roll), BandValue<DistinguishingRow>(DistinguishingTable(), roll))
        << "distinguishing characteristics " << roll;
  }
}

}  // namespace
}  // namespace kilnmark
