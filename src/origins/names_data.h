#pragma once
// The entries of every name table, kept apart from the rules that read them.

#include <span>
#include <string_view>

#include "origins/names.h"

namespace kilnmark::name_data {

using Names = std::span<const std::string_view>;

// Sources of the built Human lists, each in list order.
Names EmpireMalePick();
Names EmpireFemalePick();
Names EmpireSurnames();
Names EstaliaMale();
Names EstaliaFemale();
Names EstaliaSurnames();
Names BretonniaMale();
Names BretonniaFemale();
Names BretonniaSurnames();
Names TileaMale();
Names TileaFemale();
Names TileaSurnames();
Names KislevMale();
Names KislevFemale();
Names KislevSurnames();
Names WastelandMale();
Names WastelandFemale();
Names WastelandSurnames();

// Fixed tables.
const WeightedNameTable& EmpireMaleWeighted();
const WeightedNameTable& EmpireFemaleWeighted();
const WeightedNameTable& DwarfMaleWeighted();
const WeightedNameTable& DwarfFemaleWeighted();
const WeightedNameTable& ElfBeginnings();
const WeightedNameTable& ElfEndings();
Names NorseMale();
Names NorseFemale();
Names HalflingMale();
Names HalflingFemale();
Names HalflingSurnames();

}  // namespace kilnmark::name_data
