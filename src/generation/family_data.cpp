// The family rules of each race: the dice of the family size and of the age gaps, the chances of
// a spouse and of children by age, the death modifier of the parents and the relatives'
// forenames; and the survival bands of the parents.
#include <array>

#include "generation/family.h"
#include "model/codes.h"
#include "origins/names.h"

namespace kilnmark {
namespace {

// Percent by age; ages below the first band with a chance, or above the last band, give 0.
constexpr Band<int> HumanSpouse[] = {{15, 0},  {20, 30}, {30, 60}, {40, 80}, {50, 65},
                                     {60, 40}, {70, 20}, {80, 10}, {90, 5}};
constexpr Band<int> HumanChildren[] = {{15, 0},  {20, 25}, {30, 55}, {40, 75}, {50, 80},
                                       {60, 75}, {70, 60}, {80, 40}, {90, 20}};
constexpr Band<int> ElfSpouse[] = {{50, 0},   {60, 10},  {70, 25},  {80, 40},  {90, 60},  {100, 70}, {110, 80},
                                   {120, 85}, {140, 90}, {190, 95}, {200, 85}, {210, 55}, {999, 30}};
constexpr Band<int> ElfChildren[] = {{50, 0},   {60, 5},   {70, 15},  {80, 25},  {90, 35},  {100, 40},
                                     {110, 45}, {120, 50}, {130, 55}, {140, 60}, {150, 65}, {160, 70},
                                     {170, 75}, {180, 80}, {190, 85}, {200, 90}, {999, 95}};
constexpr Band<int> DwarfSpouse[] = {{60, 0},   {70, 10},  {80, 25},  {90, 40},  {100, 60},
                                     {110, 70}, {120, 80}, {130, 85}, {140, 80}, {150, 75},
                                     {160, 70}, {170, 65}, {180, 60}, {190, 30}, {200, 5}};
constexpr Band<int> DwarfChildren[] = {{60, 0},   {70, 5},   {80, 15},  {90, 25},  {100, 35}, {110, 40}, {120, 45},
                                       {130, 50}, {140, 55}, {150, 60}, {160, 65}, {180, 70}, {190, 65}, {200, 35}};
constexpr Band<int> HalflingSpouse[] = {{30, 0},   {50, 20},  {60, 50},  {70, 65},  {110, 80},
                                        {120, 75}, {130, 65}, {140, 55}, {150, 30}, {160, 5}};
constexpr Band<int> HalflingChildren[] = {{30, 0},   {50, 15},  {60, 45},  {70, 60},  {90, 75},
                                          {120, 80}, {130, 75}, {140, 70}, {150, 50}, {160, 25}};

void ElfRelative(Dice& dice, Byte, Byte, std::string& name) { AssignElfName(dice, name); }  // Elf names take no sex
void DwarfRelative(Dice& dice, Byte sex, Byte, std::string& name) { name.assign(DwarfForenameEntry(dice, sex)); }
void HalflingRelative(Dice& dice, Byte sex, Byte, std::string& name) { name.assign(HalflingForenameEntry(dice, sex)); }
void NoRelative(Dice&, Byte, Byte, std::string& name) { name.clear(); }

constexpr std::array<FamilyRules, RaceCount> RulesByRace = {{
    // Human: 1D6 - 1, where a 6 gives 1D6 + 3 instead.
    {.Size = {{1, 6, -1}, 4},
     .ParentalGap = {1, 6, 15},
     .SiblingGap = {3, 4, -3},
     .SpouseGap = {1, 6, 0},
     .SpouseChance = HumanSpouse,
     .ChildrenChance = HumanChildren,
     .ParentDeath = {30, 20, 10, 10},
     .Forename = AssignHumanForename},
    // Wood Elf
    {.Size = {{1, 6, -1}},
     .ParentalGap = {1, 20, 60},
     .SiblingGap = {3, 10, 0},
     .SpouseGap = {1, 20, 0},
     .SpouseChance = ElfSpouse,
     .ChildrenChance = ElfChildren,
     .ParentDeath = {180, 160, 20, 20},
     .Forename = ElfRelative},
    // Dwarf
    {.Size = {{1, 4, -1}},
     .ParentalGap = {2, 10, 40},
     .SiblingGap = {2, 10, 0},
     .SpouseGap = {2, 10, 0},
     .SpouseChance = DwarfSpouse,
     .ChildrenChance = DwarfChildren,
     .ParentDeath = {140, 120, 20, 10},
     .Forename = DwarfRelative},
    // Halfling: 2D4 - 2, where each 4 counts as 3 plus a fresh 1D4.
    {.Size = {{2, 4, -2}, 3},
     .ParentalGap = {1, 10, 30},
     .SiblingGap = {2, 6, -2},
     .SpouseGap = {1, 10, 0},
     .SpouseChance = HalflingSpouse,
     .ChildrenChance = HalflingChildren,
     .ParentDeath = {60, 50, 10, 10},
     .Forename = HalflingRelative},
}};

constexpr FamilyRules UnknownRaceRules{.Forename = NoRelative};

constexpr Band<ParentsAlive> ParentSurvival[] = {
    {25, {true, true}}, {45, {true, false}}, {60, {false, true}}, {100, {false, false}}};

}  // namespace

const FamilyRules& FamilyRulesOf(Byte race) { return IsKnownRace(race) ? RulesByRace[race] : UnknownRaceRules; }

std::span<const Band<ParentsAlive>> ParentSurvivalBands() { return ParentSurvival; }

}  // namespace kilnmark
