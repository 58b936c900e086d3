// The random starting-skill tables, 1D100 by career class and race, and the age modifiers of the
// number of random skills.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "careers/skill_rules.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

using ClassTables = std::array<std::vector<Band<Byte>>, RaceCount>;  // by race code
using ClassPlaces = std::array<std::array<std::uint16_t, StartingSkillDie>, RaceCount>;

// Each class has one list of bands per race, indexed by race code. The lists must not change once
// built: the accessors hand out spans into them and Places holds positions in them, so a band
// inserted later would shift those positions and could move the storage the spans point at.
struct StartingSkillTables {
  ClassTables Warrior;
  ClassTables Ranger;
  ClassTables Rogue;
  // Each table's places by roll (BandsByRoll), in the order of the classes' codes.
  std::array<ClassPlaces, Academic> Places{};
};

// An entry pairs the highest roll of a band with its skill code, and the band starts one above the
// bound before it. In the Human Warrior list {55, 113} followed by {65, 125} gives code 125 to the
// rolls 56 to 65, ten faces instead of five. Bounds must rise and the last must be 100, or some
// rolls would find no skill. A code stands only once in a list, so a better chance is written as a
// wider band.
StartingSkillTables BuildStartingSkillTables() {
  StartingSkillTables tables;
  tables.Warrior[Human] = {{5, 4},    {10, 5},   {15, 56},  {20, 58},  {25, 61},  {30, 63},
                           {35, 69},  {40, 73},  {45, 93},  {50, 96},  {55, 113}, {65, 125},
                           {75, 126}, {80, 133}, {85, 155}, {90, 156}, {95, 202}, {100, 203}};
  tables.Warrior[WoodElf] = {{5, 4},    {10, 5},   {15, 56},  {20, 58},  {25, 61},  {30, 63},
                             {35, 69},  {40, 73},  {45, 93},  {50, 96},  {55, 113}, {65, 125},
                             {70, 126}, {75, 133}, {80, 153}, {90, 155}, {95, 156}, {100, 202}};
  tables.Warrior[Dwarf] = {{5, 4},   {10, 5},   {15, 56},  {20, 58},  {25, 61},  {30, 63},  {35, 69},  {40, 73},
                           {45, 93}, {50, 113}, {60, 125}, {65, 133}, {70, 155}, {75, 156}, {90, 202}, {100, 203}};
  tables.Warrior[Halfling] = {{5, 4},    {10, 5},   {15, 56},  {20, 58},  {25, 61},  {30, 63},  {35, 69},
                              {40, 73},  {45, 93},  {50, 96},  {55, 113}, {65, 125}, {70, 133}, {75, 153},
                              {80, 154}, {85, 155}, {90, 156}, {95, 202}, {100, 203}};

  tables.Ranger[Human] = {{5, 4},    {10, 5},   {15, 21},  {20, 56},  {30, 63},  {35, 69},  {40, 73},
                          {45, 93},  {50, 96},  {55, 113}, {60, 115}, {65, 123}, {70, 125}, {75, 126},
                          {80, 133}, {85, 155}, {90, 156}, {95, 202}, {100, 203}};
  tables.Ranger[WoodElf] = {{5, 4},    {10, 5},   {15, 21},  {20, 56},  {25, 63},  {35, 73},
                            {40, 93},  {45, 96},  {50, 113}, {55, 115}, {60, 123}, {65, 125},
                            {70, 126}, {75, 133}, {80, 153}, {90, 155}, {95, 156}, {100, 202}};
  tables.Ranger[Dwarf] = {{5, 4},    {10, 5},   {15, 21},  {20, 56},  {30, 63},  {35, 69},  {40, 73},  {45, 93},
                          {50, 113}, {55, 115}, {60, 125}, {65, 133}, {70, 155}, {75, 156}, {90, 202}, {100, 203}};
  tables.Ranger[Halfling] = {{5, 4},    {10, 5},   {15, 21},  {20, 56},  {30, 63},  {35, 69},  {40, 73},
                             {45, 93},  {50, 96},  {55, 113}, {60, 115}, {65, 123}, {70, 125}, {75, 133},
                             {80, 153}, {85, 155}, {90, 156}, {95, 202}, {100, 203}};

  tables.Rogue[Human] = {{5, 4},    {10, 5},   {15, 23},  {20, 26},  {25, 56},  {30, 61},  {35, 69},
                         {40, 72},  {45, 73},  {50, 93},  {55, 96},  {60, 113}, {65, 126}, {70, 133},
                         {75, 153}, {80, 154}, {85, 155}, {90, 156}, {95, 189}, {100, 202}};
  tables.Rogue[WoodElf] = {{5, 4},    {10, 5},   {15, 23},  {20, 26},  {25, 56},  {30, 61},  {35, 69},
                           {40, 72},  {45, 73},  {50, 93},  {55, 96},  {60, 113}, {65, 126}, {70, 133},
                           {75, 153}, {80, 154}, {85, 155}, {90, 156}, {95, 189}, {100, 203}};
  // Code 202 takes the rolls 71 to 90 here. A skill already held is rolled again, so once 202 is
  // held a fifth of the rolls on this list are repeats.
  tables.Rogue[Dwarf] = {{5, 4},   {10, 5},   {15, 23},  {20, 26},  {25, 56},  {30, 61},  {35, 69},  {40, 72},
                         {45, 96}, {50, 113}, {55, 133}, {60, 155}, {65, 156}, {70, 189}, {90, 202}, {100, 203}};
  tables.Rogue[Halfling] = {{5, 4},    {10, 5},   {15, 23},  {20, 26},  {25, 56},  {30, 61},  {35, 69},
                            {40, 72},  {45, 93},  {50, 96},  {55, 113}, {60, 133}, {65, 153}, {70, 154},
                            {75, 155}, {80, 156}, {85, 189}, {95, 202}, {100, 203}};
  // The places are worked out from the finished lists, so this loop has to stay below all the
  // assignments above.
  for (Byte race = 0; race < RaceCount; ++race) {
    tables.Places[Warrior][race] = BandsByRoll<StartingSkillDie, Byte>(tables.Warrior[race]);
    tables.Places[Ranger][race] = BandsByRoll<StartingSkillDie, Byte>(tables.Ranger[race]);
    tables.Places[Rogue][race] = BandsByRoll<StartingSkillDie, Byte>(tables.Rogue[race]);
  }
  return tables;
}

// Ages not named by the rules' bands take 0.
constexpr Band<int> HumanAgeModifiers[] = {{20, 0}, {30, 1}, {40, 2}, {50, 1}, {60, 0}, {70, -1}, {80, -2}};
// Read like the roll bands, by upper bound: an age of 150 lies above 140 and within 190, so it
// gives 3. From 211 on no band applies and the modifier is 0.
constexpr Band<int> WoodElfAgeModifiers[] = {{40, 0}, {90, 1}, {140, 2}, {190, 3}, {200, 2}, {210, 1}};
// The modifier can outweigh the die: at 195 it is -2, and a 1 on the 1D4 makes -1, which
// RandomSkillCount turns into 0.
constexpr Band<int> DwarfAgeModifiers[] = {{40, 0}, {70, 1}, {100, 2}, {130, 1}, {170, 0}, {190, -1}, {200, -2}};
constexpr Band<int> HalflingAgeModifiers[] = {{30, 0}, {70, 1}, {100, 0}, {120, -1}, {140, -2}};
// The order must follow the race codes, because AgeSkillModifierBands uses the code as the index.
constexpr std::array<std::span<const Band<int>>, RaceCount> AgeModifiersByRace = {
    HumanAgeModifiers, WoodElfAgeModifiers, DwarfAgeModifiers, HalflingAgeModifiers};

// Built on the first call and kept until the program ends, which is what keeps the spans given out
// below valid.
const StartingSkillTables& Tables() {
  static const StartingSkillTables tables = BuildStartingSkillTables();
  return tables;
}

}  // namespace

std::span<const Band<Byte>> StartingSkillBands(Byte careerClass, Byte race) {
  // The array index is unchecked, so an unknown race has to be turned away before the switch.
  if (race >= RaceCount) return {};
  switch (careerClass) {
    case Warrior: return Tables().Warrior[race];
    case Ranger: return Tables().Ranger[race];
    case Rogue: return Tables().Rogue[race];
    default: return {};
  }
}

std::span<const std::uint16_t> StartingSkillPlaces(Byte careerClass, Byte race) {
  // Places has rows only for the class codes below Academic, so this test does the work of the
  // default case in StartingSkillBands and keeps both functions empty for the same arguments.
  if (race >= RaceCount || careerClass >= Academic) return {};
  return Tables().Places[careerClass][race];
}

std::span<const Band<int>> AgeSkillModifierBands(Byte race) {
  if (race >= RaceCount) return {};
  return AgeModifiersByRace[race];
}

}  // namespace kilnmark
