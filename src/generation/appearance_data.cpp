// Hair and eye colours, the distinguishing characteristics and the very tall and short heights.

#include <array>

#include "generation/appearance.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

constexpr int ColourBands = 20;  // bands of 5 on 1D100
using ColourColumn = std::array<const char*, ColourBands>;

// The colours the window's boxes suggest, lightest first; every colour of the tables is one.
constexpr std::array<const char*, 14> HairSuggestionList = {
    "White", "Silver", "Ash-blond", "Corn",      "Yellow", "Copper", "Red",
    "Light Brown", "Mid Brown", "Dark Brown", "Sienna", "Blue-black", "Black", "Jet Black"};
constexpr std::array<const char*, 15> EyeSuggestionList = {
    "Pale Grey", "Grey",   "Grey-blue",   "Blue",   "Green",  "Hazel",        "Light Brown", "Mid Brown",
    "Dark Brown", "Copper", "Blue-purple", "Purple", "Silver", "Silver-green", "Black"};

constexpr std::array<ColourColumn, RaceCount> HairColours = {{
    // Human
    {"White", "White", "Silver", "Silver", "Ash-blond", "Corn", "Corn", "Corn", "Yellow", "Copper", "Copper", "Red",
     "Light Brown", "Light Brown", "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown", "Sienna", "Black"},
    // Wood Elf
    {"White", "Silver", "Silver", "Ash-blond", "Ash-blond", "Corn", "Corn", "Yellow", "Yellow", "Copper",
     "Light Brown", "Light Brown", "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown", "Sienna", "Blue-black",
     "Black", "Black"},
    // Dwarf
    {"White", "White", "Ash-blond", "Ash-blond", "Corn", "Yellow", "Yellow", "Red", "Red", "Copper", "Copper",
     "Light Brown", "Light Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown", "Blue-black",
     "Jet Black"},
    // Halfling
    {"White", "Ash-blond", "Ash-blond", "Corn", "Corn", "Corn", "Yellow", "Yellow", "Copper", "Red", "Light Brown",
     "Light Brown", "Light Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown", "Sienna",
     "Jet Black"},
}};

constexpr std::array<ColourColumn, RaceCount> EyeColours = {{
    // Human
    {"Pale Grey", "Pale Grey", "Grey-blue", "Grey-blue", "Blue", "Blue", "Blue", "Green", "Hazel", "Hazel",
     "Light Brown", "Light Brown", "Light Brown", "Light Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Dark Brown",
     "Dark Brown", "Purple"},
    // Wood Elf
    {"Pale Grey", "Grey-blue", "Grey-blue", "Blue", "Blue", "Green", "Green", "Light Brown", "Light Brown", "Copper",
     "Mid Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown", "Silver", "Blue-purple",
     "Silver-green", "Black"},
    // Dwarf
    {"Pale Grey", "Pale Grey", "Blue", "Blue", "Hazel", "Light Brown", "Light Brown", "Light Brown", "Light Brown",
     "Copper", "Copper", "Mid Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown",
     "Blue-purple", "Purple"},
    // Halfling
    {"Pale Grey", "Blue", "Blue", "Hazel", "Hazel", "Hazel", "Light Brown", "Light Brown", "Copper", "Mid Brown",
     "Mid Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown",
     "Dark Brown", "Dark Brown"},
}};

std::string ColourFor(const std::array<ColourColumn, RaceCount>& table, Byte race, int roll) {
  if (race >= RaceCount || roll < 1 || roll > 100) return "";
  return table[race][(roll - 1) / 5];
}

using F = Feature;
using H = HeightChange;

constexpr std::array<DistinguishingRow, FeatureCount> Rows = {{
    {.Id = F::LargeNose, .Low = 1, .High = 2, .Text = "Large nose"},
    {.Id = F::FlatNose, .Low = 3, .High = 5, .Text = "Flat nose", .ExcludedBy = FeatureSetOf(F::HookNose)},
    {.Id = F::HookNose, .Low = 6, .High = 7, .Text = "Hook nose", .ExcludedBy = FeatureSetOf(F::FlatNose)},
    {.Id = F::ScarOnFace, .Low = 8, .High = 10, .Text = "Scar on face (-10 Fel*)",
     .ExcludedBy = FeatureSetOf(F::AttractiveFace), .Changes = {{{Fel, -10}}}},
    {.Id = F::OneEye, .Low = 11, .High = 12, .Text = "One eye (Half BS*)",
     .ExcludedBy = FeatureSetOf(F::CharismaticEyes), .HalvesBS = true},
    {.Id = F::OneArm, .Low = 13, .High = 15, .Text = "One arm (-10 Dex*)", .Changes = {{{Dex, -10}}}},
    {.Id = F::CharismaticEyes, .Low = 16, .High = 17, .Text = "Charismatic eyes (+10 Fel*)",
     .ExcludedBy = FeatureSetOf(F::OneEye), .Changes = {{{Fel, 10}}}},
    {.Id = F::AttractiveFace, .Low = 18, .High = 20, .Text = "Attractive face (+10 Fel*)",
     .ExcludedBy = FeatureSetOf(F::ScarOnFace), .Changes = {{{Fel, 10}}}},
    {.Id = F::HugeFrame, .Low = 21, .High = 22, .Text = "Huge frame (+10% weight)",
     .ExcludedBy = FeatureSetOf(F::VerySkinny), .MinBuild = 3, .WeightPercent = 10},
    {.Id = F::BigBelly, .Low = 23, .High = 25, .Text = "Big Belly (+10% weight)",
     .ExcludedBy = FeatureSetOf(F::VerySkinny), .MinBuild = 3, .WeightPercent = 10},
    {.Id = F::Limp, .Low = 26, .High = 27, .Text = "Limp", .LoweredMText = "Limp (-1 M*)"},
    {.Id = F::Bald, .Low = 28, .High = 30, .Text = "Bald",
     .ExcludedBy = FeatureSetOf(F::VeryLongHair, F::CurlyHair, F::VeryShortHair), .MaleOnly = true},
    {.Id = F::VeryLongHair, .Low = 31, .High = 32, .Text = "Very long hair",
     .ExcludedBy = FeatureSetOf(F::Bald, F::VeryShortHair)},
    {.Id = F::CurlyHair, .Low = 33, .High = 35, .Text = "Curly hair", .ExcludedBy = FeatureSetOf(F::Bald)},
    {.Id = F::ExcessivelyHairy, .Low = 36, .High = 37, .Text = "Excessively hairy"},
    {.Id = F::LongBeard, .Low = 38, .High = 40, .Text = "Long beard", .MaleOnly = true},
    {.Id = F::VeryShortHair, .Low = 41, .High = 42, .Text = "Very short hair",
     .ExcludedBy = FeatureSetOf(F::Bald, F::VeryLongHair)},
    {.Id = F::Stooping, .Low = 43, .High = 45, .Text = "Stooping"},
    {.Id = F::BarrelChested, .Low = 46, .High = 47, .Text = "Barrel-chested (+1 S*)",
     .ExcludedBy = FeatureSetOf(F::VerySkinny), .MinBuild = 3, .Changes = {{{S, 1}}}},
    {.Id = F::VeryTall, .Low = 48, .High = 50, .Text = "Very tall (+10 Ld*)", .ExcludedBy = FeatureSetOf(F::VeryShort),
     .Height = H::VeryTall, .Changes = {{{Ld, 10}}}},
    {.Id = F::VeryShort, .Low = 51, .High = 52, .Text = "Very short (-10% weight)",
     .LoweredMText = "Very short (-1 M*, -10% weight)", .ExcludedBy = FeatureSetOf(F::VeryTall),
     .Height = H::VeryShort, .WeightPercent = -10},
    {.Id = F::VerySkinny, .Low = 53, .High = 55, .Text = "Very skinny (-10% weight)",
     .ExcludedBy = FeatureSetOf(F::HugeFrame, F::BigBelly, F::BarrelChested), .MaxBuild = 3, .WeightPercent = -10},
    {.Id = F::PaleSkinned, .Low = 56, .High = 57, .Text = "Pale skinned"},
    {.Id = F::ScarredSkin, .Low = 58, .High = 60, .Text = "Scarred skin (-10 Fel*)", .Changes = {{{Fel, -10}}}},
    {.Id = F::Sneer, .Low = 61, .High = 62, .Text = "Sneer (-5 Fel*)", .Changes = {{{Fel, -5}}}},
    {.Id = F::HaughtyExpression, .Low = 63, .High = 65, .Text = "Haughty expression (-5 Fel*, +5 Ld*)",
     .Changes = {{{Fel, -5}, {Ld, 5}}}},
    {.Id = F::BrokenTeeth, .Low = 66, .High = 67, .Text = "Broken teeth (-10 Fel*)", .Changes = {{{Fel, -10}}}},
    {.Id = F::VeryWhiteTeeth, .Low = 68, .High = 70, .Text = "Very white teeth (+5 Fel*)", .Changes = {{{Fel, 5}}}},
    {.Id = F::Lisp, .Low = 71, .High = 72, .Text = "Lisp (-10 Fel*)", .ExcludedBy = FeatureSetOf(F::VeryClearVoice),
     .Changes = {{{Fel, -10}}}},
    {.Id = F::Stutter, .Low = 73, .High = 75, .Text = "Stutter (-10 to tests on communications skills)",
     .ExcludedBy = FeatureSetOf(F::VeryClearVoice)},
    {.Id = F::VeryClearVoice, .Low = 76, .High = 77, .Text = "Very clear voice (+5 to tests on communications skills)",
     .ExcludedBy = FeatureSetOf(F::Lisp, F::Stutter, F::StrongAccent)},
    {.Id = F::StrongAccent, .Low = 78, .High = 80, .Text = "Strong accent (-5 to tests on communications skills)",
     .ExcludedBy = FeatureSetOf(F::VeryClearVoice)},
    {.Id = F::LoudVoice, .Low = 81, .High = 82, .Text = "Loud voice (+5 Ld*, -5 Fel*)",
     .Changes = {{{Ld, 5}, {Fel, -5}}}},
    {.Id = F::BushyEyebrows, .Low = 83, .High = 85, .Text = "Bushy eyebrows"},
    {.Id = F::BigEars, .Low = 86, .High = 87, .Text = "Big ears"},
    {.Id = F::Moustache, .Low = 88, .High = 90, .Text = "Moustache", .MaleOnly = true},
    {.Id = F::Birthmark, .Low = 91, .High = 92, .Text = "Birthmark"},
    {.Id = F::ShortLegs, .Low = 93, .High = 95, .Text = "Short legs", .LoweredMText = "Short legs (-1 M*)"},
    {.Id = F::RoughHands, .Low = 96, .High = 97, .Text = "Rough hands (-10 Dex*)", .Changes = {{{Dex, -10}}}},
    {.Id = F::LongNails, .Low = 98, .High = 100, .Text = "Long nails"},
}};

// Male, female.
using HeightPair = std::array<FeetAndInches, 2>;
constexpr std::array<HeightPair, RaceCount> VeryTallHeights = {{
    {{{6, 2}, {5, 10}}}, {{{6, 4}, {6, 2}}}, {{{5, 2}, {5, 0}}}, {{{4, 2}, {4, 0}}},
}};
constexpr std::array<HeightPair, RaceCount> VeryShortHeights = {{
    {{{5, 5}, {5, 1}}}, {{{5, 7}, {5, 5}}}, {{{4, 5}, {4, 3}}}, {{{3, 5}, {3, 3}}},
}};

FeetAndInches HeightFor(const std::array<HeightPair, RaceCount>& table, Byte race, Byte gender) {
  if (race >= RaceCount) return {0, 0};
  return table[race][gender == Female ? 1 : 0];
}

}  // namespace

std::string HairColour(Byte race, int roll) { return ColourFor(HairColours, race, roll); }

std::string EyeColour(Byte race, int roll) { return ColourFor(EyeColours, race, roll); }

std::span<const char* const> HairSuggestions() { return HairSuggestionList; }

std::span<const char* const> EyeSuggestions() { return EyeSuggestionList; }

std::span<const DistinguishingRow, FeatureCount> DistinguishingTable() { return Rows; }

FeetAndInches VeryTallHeight(Byte race, Byte gender) { return HeightFor(VeryTallHeights, race, gender); }

FeetAndInches VeryShortHeight(Byte race, Byte gender) { return HeightFor(VeryShortHeights, race, gender); }

}  // namespace kilnmark
