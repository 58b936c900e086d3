// The random basic-career tables, 1D100 by career class, race and (for some) the Wasteland.
#include <array>
#include <vector>

#include "careers/career_selection.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

using Bands = std::vector<Band<Byte>>;

// Arrays are indexed by race code. Warrior[Human] stays empty, because Human Warriors have two
// tables of their own; Rogue and Academic have no Wasteland form.
struct BasicCareerTables {
  Bands HumanWarrior;
  Bands WastelandHumanWarrior;
  std::array<Bands, RaceCount> Warrior;  // Wood Elf, Dwarf, Halfling; Humans use the two above
  std::array<Bands, RaceCount> Ranger;
  std::array<Bands, RaceCount> WastelandRanger;
  std::array<Bands, RaceCount> Rogue;
  std::array<Bands, RaceCount> Academic;
};

BasicCareerTables BuildBasicCareerTables() {
  BasicCareerTables t;
  // Each pair is the highest roll of a band and its career code, and a band starts just above the
  // one before: here 21 to 25 give 68. Bounds must rise and end at 100, or some rolls would find
  // the wrong career or none.
  t.HumanWarrior = {{10, 26}, {20, 67}, {25, 68}, {35, 69}, {40, 70}, {45, 73}, {55, 74},
                    {60, 80}, {65, 83}, {70, 90}, {80, 92}, {90, 94}, {95, 95}, {100, 108}};
  // The same fourteen careers as above with other odds: Noble (73) falls from five rolls in a
  // hundred, 41 to 45, to the single roll 46.
  t.WastelandHumanWarrior = {{10, 26}, {23, 67}, {32, 68}, {40, 69}, {45, 70}, {46, 73}, {50, 74},
                             {55, 80}, {60, 83}, {75, 90}, {85, 92}, {89, 94}, {90, 95}, {100, 108}};
  t.Warrior[WoodElf] = {{10, 26}, {20, 68}, {30, 69}, {35, 70}, {45, 73}, {50, 74},
                        {55, 83}, {65, 90}, {70, 92}, {85, 94}, {95, 95}, {100, 108}};
  // The only table with Troll Slayer (106, on 76 to 85) and Tunnel Fighter (107, on 86 to 95).
  t.Warrior[Dwarf] = {{10, 26}, {15, 67}, {25, 69}, {35, 70}, {40, 73},  {45, 74},  {50, 80},
                      {55, 83}, {60, 92}, {70, 94}, {75, 95}, {85, 106}, {95, 107}, {100, 108}};
  t.Warrior[Halfling] = {{15, 26}, {20, 67}, {30, 70}, {35, 73}, {40, 74}, {55, 92}, {70, 94}, {80, 95}, {100, 108}};

  t.Ranger[Human] = {{5, 25},  {10, 27}, {15, 28}, {20, 56}, {30, 59}, {40, 62},  {45, 63},  {50, 72},
                     {55, 75}, {60, 79}, {65, 82}, {70, 85}, {75, 86}, {80, 102}, {90, 105}, {100, 111}};
  // Each Wasteland Ranger table ends in Watercoachman (109) and leaves out Woodsman (111), the
  // same exchange BasicCareerEntries makes for the picker.
  t.WastelandRanger[Human] = {{10, 25}, {15, 27}, {20, 28}, {30, 56}, {35, 59}, {40, 62},  {45, 63},  {50, 72},
                              {55, 75}, {65, 79}, {70, 82}, {80, 85}, {85, 86}, {90, 102}, {100, 109}};
  t.Ranger[WoodElf] = {{10, 25}, {15, 27}, {20, 28}, {30, 56}, {40, 59},  {50, 62},
                       {60, 63}, {65, 72}, {70, 75}, {80, 79}, {90, 105}, {100, 111}};
  t.WastelandRanger[WoodElf] = {{10, 25}, {20, 27}, {25, 28}, {35, 56}, {40, 59}, {45, 62},
                                {55, 63}, {60, 72}, {70, 75}, {80, 79}, {90, 86}, {100, 109}};
  // Runner (87) appears in this table alone, on 71 to 85, so a Dwarf born in the Wasteland cannot
  // roll it.
  t.Ranger[Dwarf] = {{10, 27}, {15, 28}, {20, 59}, {25, 63},  {35, 72},  {55, 82},
                     {65, 85}, {70, 86}, {85, 87}, {90, 102}, {100, 105}};
  t.WastelandRanger[Dwarf] = {{5, 25},  {15, 27}, {25, 28}, {30, 56}, {35, 63},  {45, 72},
                              {55, 79}, {70, 82}, {80, 85}, {90, 86}, {95, 102}, {100, 109}};
  t.Ranger[Halfling] = {{5, 28},  {10, 56}, {20, 59},  {30, 62},  {40, 63},  {50, 72},
                        {65, 85}, {70, 86}, {75, 102}, {85, 105}, {100, 111}};
  t.WastelandRanger[Halfling] = {{10, 25}, {15, 27}, {20, 28}, {30, 56}, {35, 59},  {40, 62},  {45, 63},
                                 {55, 72}, {65, 79}, {80, 85}, {85, 86}, {90, 102}, {100, 109}};

  t.Rogue[Human] = {{5, 1},   {15, 23}, {25, 24}, {35, 31}, {45, 57}, {50, 58}, {55, 60},
                    {60, 66}, {65, 76}, {70, 84}, {75, 88}, {80, 93}, {95, 97}, {100, 103}};
  // Minstrel (71) is found only here, on 41 to 50.
  t.Rogue[WoodElf] = {{5, 1},   {10, 23}, {25, 31}, {30, 57}, {40, 58}, {50, 71},
                      {60, 76}, {70, 84}, {75, 88}, {85, 93}, {100, 97}};
  t.Rogue[Dwarf] = {{5, 23},  {10, 24}, {15, 31}, {20, 57}, {25, 58}, {35, 60},  {45, 66},
                    {50, 76}, {55, 84}, {60, 88}, {70, 93}, {90, 97}, {100, 103}};
  t.Rogue[Halfling] = {{5, 1},   {10, 23}, {15, 24}, {25, 31}, {30, 57}, {35, 58}, {40, 60},
                       {45, 66}, {55, 76}, {65, 84}, {70, 88}, {80, 93}, {95, 97}, {100, 103}};

  t.Academic[Human] = {{10, 2},  {20, 3},  {25, 29}, {30, 55}, {35, 61}, {40, 64},  {50, 65},
                       {55, 77}, {60, 78}, {70, 89}, {75, 91}, {80, 96}, {90, 104}, {100, 110}};
  t.Academic[WoodElf] = {{10, 2},  {15, 3},  {30, 61}, {35, 64}, {40, 65},  {45, 77},
                         {50, 78}, {55, 89}, {65, 91}, {70, 96}, {85, 104}, {100, 110}};
  // Engineer (30) is rolled by Dwarfs only, as Druid (29) is by Humans only. Wizard's Apprentice
  // (110) needs 99 or 100 here and for Halflings, against 91 and up for Humans.
  t.Academic[Dwarf] = {{10, 2},  {20, 3},  {35, 30}, {40, 55}, {45, 65},  {55, 77},
                       {60, 78}, {70, 89}, {75, 91}, {80, 96}, {98, 104}, {100, 110}};
  t.Academic[Halfling] = {{10, 2},  {25, 3},  {30, 55}, {40, 61}, {45, 65},  {55, 77},
                          {60, 78}, {70, 89}, {75, 91}, {80, 96}, {98, 104}, {100, 110}};
  return t;
}

const BasicCareerTables& Tables() {
  // Built on the first call and constant from then on, so spans into its vectors stay valid while
  // the program runs.
  static const BasicCareerTables tables = BuildBasicCareerTables();
  return tables;
}

}  // namespace

std::span<const Band<Byte>> BasicCareerBands(Byte careerClass, Byte race, Byte realm) {
  // Must come before the switch, since race indexes the arrays unchecked there.
  if (race >= RaceCount) return {};
  const bool wasteland = realm == RealmWasteland;
  const BasicCareerTables& t = Tables();
  switch (careerClass) {
    case Warrior:
      // Both arms name stored tables, so the span points into them and no vector is copied.
      // Returning a temporary instead would leave it dangling.
      if (race == Human) return wasteland ? t.WastelandHumanWarrior : t.HumanWarrior;
      return t.Warrior[race];
    case Ranger: return wasteland ? t.WastelandRanger[race] : t.Ranger[race];
    case Rogue: return t.Rogue[race];
    case Academic: return t.Academic[race];
    // NoCareerClass ends here; the empty span makes BasicCareerForRoll answer NoCareer.
    default: return {};
  }
}

}  // namespace kilnmark
