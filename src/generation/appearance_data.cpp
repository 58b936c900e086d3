// Hair and eye colours, the distinguishing characteristics and the very tall and short heights.

#include <array>

#include "generation/appearance.h"
#include "model/codes.h"

namespace kilnmark {
namespace {

// Turns a race and a 1D100 roll into a hair or eye colour, turns a race and gender into a very
// tall or very short height, and holds the 1D100 table of distinguishing characteristics. The
// colour and height tables have one row to a race and are indexed by the race code itself, so
// their rows must stay in the order of those codes. The functions at the end pick a table and pass
// it to ColourFor or HeightFor, which check the race before they index. Nothing here rolls dice or
// changes a character: the caller brings the roll.
constexpr int ColourBands = 20;  // bands of 5 on 1D100
using ColourColumn = std::array<std::string_view, ColourBands>;

// The colours the window's boxes suggest, lightest first; every colour of the tables is one.
constexpr std::array<const char*, 14> HairSuggestionList = {
    "White",       "Silver",    "Ash-blond",  "Corn",   "Yellow",     "Copper", "Red",
    "Light Brown", "Mid Brown", "Dark Brown", "Sienna", "Blue-black", "Black",  "Jet Black"};
// "Grey" is offered here although no column of EyeColours holds it, so this list cannot be rebuilt
// from the table alone. A colour added to EyeColours has to be added here as well, or a roll could
// give one that is not suggested.
constexpr std::array<const char*, 15> EyeSuggestionList = {
    "Pale Grey",  "Grey",   "Grey-blue",   "Blue",   "Green",  "Hazel",        "Light Brown", "Mid Brown",
    "Dark Brown", "Copper", "Blue-purple", "Purple", "Silver", "Silver-green", "Black"};

// A colour's chance is the number of times it is repeated, 5% for each entry: a Human's three
// "Corn" entries are the 6th to 8th, so rolls 26 to 40 give it. Each column needs all 20 entries.
// One too many does not compile, but one too few does, and leaves an empty colour at the high end
// of the rolls.
constexpr std::array<ColourColumn, RaceCount> HairColours = {{
    // Human
    {"White",     "White",     "Silver",     "Silver",     "Ash-blond", "Corn",        "Corn",
     "Corn",      "Yellow",    "Copper",     "Copper",     "Red",       "Light Brown", "Light Brown",
     "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown", "Sienna",    "Black"},
    // Wood Elf
    {"White",      "Silver",     "Silver", "Ash-blond",   "Ash-blond",   "Corn",      "Corn",
     "Yellow",     "Yellow",     "Copper", "Light Brown", "Light Brown", "Mid Brown", "Mid Brown",
     "Dark Brown", "Dark Brown", "Sienna", "Blue-black",  "Black",       "Black"},
    // Dwarf
    {"White",     "White",     "Ash-blond",  "Ash-blond",  "Corn",        "Yellow",      "Yellow",
     "Red",       "Red",       "Copper",     "Copper",     "Light Brown", "Light Brown", "Mid Brown",
     "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown", "Blue-black",  "Jet Black"},
    // Halfling
    {"White",     "Ash-blond", "Ash-blond",  "Corn",        "Corn",        "Corn",        "Yellow",
     "Yellow",    "Copper",    "Red",        "Light Brown", "Light Brown", "Light Brown", "Mid Brown",
     "Mid Brown", "Mid Brown", "Dark Brown", "Dark Brown",  "Sienna",      "Jet Black"},
}};

// Read in the same way as HairColours, with the same order of races. A Halfling's seven "Mid
// Brown" entries, the 10th to 16th, cover rolls 46 to 80, and the four "Dark Brown" ones after
// them cover 81 to 100.
constexpr std::array<ColourColumn, RaceCount> EyeColours = {{
    // Human
    {"Pale Grey", "Pale Grey", "Grey-blue", "Grey-blue",   "Blue",        "Blue",        "Blue",
     "Green",     "Hazel",     "Hazel",     "Light Brown", "Light Brown", "Light Brown", "Light Brown",
     "Mid Brown", "Mid Brown", "Mid Brown", "Dark Brown",  "Dark Brown",  "Purple"},
    // Wood Elf
    {"Pale Grey",   "Grey-blue",   "Grey-blue", "Blue",        "Blue",         "Green",     "Green",
     "Light Brown", "Light Brown", "Copper",    "Mid Brown",   "Mid Brown",    "Mid Brown", "Mid Brown",
     "Dark Brown",  "Dark Brown",  "Silver",    "Blue-purple", "Silver-green", "Black"},
    // Dwarf
    {"Pale Grey",   "Pale Grey",   "Blue",       "Blue",       "Hazel",       "Light Brown", "Light Brown",
     "Light Brown", "Light Brown", "Copper",     "Copper",     "Mid Brown",   "Mid Brown",   "Mid Brown",
     "Mid Brown",   "Mid Brown",   "Dark Brown", "Dark Brown", "Blue-purple", "Purple"},
    // Halfling
    {"Pale Grey",   "Blue",      "Blue",       "Hazel",      "Hazel",      "Hazel",     "Light Brown",
     "Light Brown", "Copper",    "Mid Brown",  "Mid Brown",  "Mid Brown",  "Mid Brown", "Mid Brown",
     "Mid Brown",   "Mid Brown", "Dark Brown", "Dark Brown", "Dark Brown", "Dark Brown"},
}};

// The colour of a race's column for a 1D100 roll, or an empty view when the race or the roll is
// out of range. The view points at a string literal, so it stays valid for the whole run and the
// caller may keep it.
std::string_view ColourFor(const std::array<ColourColumn, RaceCount>& table, Byte race, int roll) {
  if (race >= RaceCount || roll < 1 || roll > 100) return {};
  // Subtracting 1 first puts the multiples of 5 at the end of their band: 5 gives 4 / 5 = 0, 6
  // gives 1, and 100 gives 99 / 5 = 19, the last entry. Without it, 100 would give 20, one past
  // the column.
  return table[race][(roll - 1) / 5];
}

using F = Feature;
using H = HeightChange;

// Laid out by hand: a characteristic to a row, its fields run on as they fit.
// clang-format off
constexpr std::array<Band<DistinguishingRow>, FeatureCount> Rows = {{
    {2, {.Id = F::LargeNose, .Text = "Large nose"}},
    {5, {.Id = F::FlatNose, .Text = "Flat nose", .ExcludedBy = FeatureSetOf(F::HookNose)}},
    {7, {.Id = F::HookNose, .Text = "Hook nose", .ExcludedBy = FeatureSetOf(F::FlatNose)}},
    {10, {.Id = F::ScarOnFace, .Text = "Scar on face (-10 Fel*)", .ExcludedBy = FeatureSetOf(F::AttractiveFace),
      .Changes = {{{Fel, -10}}}}},
    {12, {.Id = F::OneEye, .Text = "One eye (Half BS*)", .ExcludedBy = FeatureSetOf(F::CharismaticEyes),
      .HalvesBS = true}},
    {15, {.Id = F::OneArm, .Text = "One arm (-10 Dex*)", .Changes = {{{Dex, -10}}}}},
    {17, {.Id = F::CharismaticEyes, .Text = "Charismatic eyes (+10 Fel*)", .ExcludedBy = FeatureSetOf(F::OneEye),
      .Changes = {{{Fel, 10}}}}},
    {20, {.Id = F::AttractiveFace, .Text = "Attractive face (+10 Fel*)", .ExcludedBy = FeatureSetOf(F::ScarOnFace),
      .Changes = {{{Fel, 10}}}}},
    {22, {.Id = F::HugeFrame, .Text = "Huge frame (+10% weight)", .ExcludedBy = FeatureSetOf(F::VerySkinny),
      .MinBuild = 3, .WeightPercent = 10}},
    {25, {.Id = F::BigBelly, .Text = "Big Belly (+10% weight)", .ExcludedBy = FeatureSetOf(F::VerySkinny), .MinBuild = 3,
      .WeightPercent = 10}},
    {27, {.Id = F::Limp, .Text = "Limp", .LoweredMText = "Limp (-1 M*)"}},
    {30, {.Id = F::Bald, .Text = "Bald", .ExcludedBy = FeatureSetOf(F::VeryLongHair, F::CurlyHair, F::VeryShortHair),
      .MaleOnly = true}},
    {32, {.Id = F::VeryLongHair, .Text = "Very long hair", .ExcludedBy = FeatureSetOf(F::Bald, F::VeryShortHair)}},
    {35, {.Id = F::CurlyHair, .Text = "Curly hair", .ExcludedBy = FeatureSetOf(F::Bald)}},
    {37, {.Id = F::ExcessivelyHairy, .Text = "Excessively hairy"}},
    {40, {.Id = F::LongBeard, .Text = "Long beard", .MaleOnly = true}},
    {42, {.Id = F::VeryShortHair, .Text = "Very short hair", .ExcludedBy = FeatureSetOf(F::Bald, F::VeryLongHair)}},
    {45, {.Id = F::Stooping, .Text = "Stooping"}},
    {47, {.Id = F::BarrelChested, .Text = "Barrel-chested (+1 S*)", .ExcludedBy = FeatureSetOf(F::VerySkinny),
      .MinBuild = 3, .Changes = {{{S, 1}}}}},
    {50, {.Id = F::VeryTall, .Text = "Very tall (+10 Ld*)", .ExcludedBy = FeatureSetOf(F::VeryShort),
      .Height = H::VeryTall, .Changes = {{{Ld, 10}}}}},
    {52, {.Id = F::VeryShort, .Text = "Very short (-10% weight)", .LoweredMText = "Very short (-1 M*, -10% weight)",
      .ExcludedBy = FeatureSetOf(F::VeryTall), .Height = H::VeryShort, .WeightPercent = -10}},
    {55, {.Id = F::VerySkinny, .Text = "Very skinny (-10% weight)",
      .ExcludedBy = FeatureSetOf(F::HugeFrame, F::BigBelly, F::BarrelChested), .MaxBuild = 3, .WeightPercent = -10}},
    {57, {.Id = F::PaleSkinned, .Text = "Pale skinned"}},
    {60, {.Id = F::ScarredSkin, .Text = "Scarred skin (-10 Fel*)", .Changes = {{{Fel, -10}}}}},
    {62, {.Id = F::Sneer, .Text = "Sneer (-5 Fel*)", .Changes = {{{Fel, -5}}}}},
    {65, {.Id = F::HaughtyExpression, .Text = "Haughty expression (-5 Fel*, +5 Ld*)",
      .Changes = {{{Fel, -5}, {Ld, 5}}}}},
    {67, {.Id = F::BrokenTeeth, .Text = "Broken teeth (-10 Fel*)", .Changes = {{{Fel, -10}}}}},
    {70, {.Id = F::VeryWhiteTeeth, .Text = "Very white teeth (+5 Fel*)", .Changes = {{{Fel, 5}}}}},
    {72, {.Id = F::Lisp, .Text = "Lisp (-10 Fel*)", .ExcludedBy = FeatureSetOf(F::VeryClearVoice),
      .Changes = {{{Fel, -10}}}}},
    {75, {.Id = F::Stutter, .Text = "Stutter (-10 to tests on communications skills)",
      .ExcludedBy = FeatureSetOf(F::VeryClearVoice)}},
    {77, {.Id = F::VeryClearVoice, .Text = "Very clear voice (+5 to tests on communications skills)",
      .ExcludedBy = FeatureSetOf(F::Lisp, F::Stutter, F::StrongAccent)}},
    {80, {.Id = F::StrongAccent, .Text = "Strong accent (-5 to tests on communications skills)",
      .ExcludedBy = FeatureSetOf(F::VeryClearVoice)}},
    {82, {.Id = F::LoudVoice, .Text = "Loud voice (+5 Ld*, -5 Fel*)", .Changes = {{{Ld, 5}, {Fel, -5}}}}},
    {85, {.Id = F::BushyEyebrows, .Text = "Bushy eyebrows"}},
    {87, {.Id = F::BigEars, .Text = "Big ears"}},
    {90, {.Id = F::Moustache, .Text = "Moustache", .MaleOnly = true}},
    {92, {.Id = F::Birthmark, .Text = "Birthmark"}},
    {95, {.Id = F::ShortLegs, .Text = "Short legs", .LoweredMText = "Short legs (-1 M*)"}},
    {97, {.Id = F::RoughHands, .Text = "Rough hands (-10 Dex*)", .Changes = {{{Dex, -10}}}}},
    {100, {.Id = F::LongNails, .Text = "Long nails"}},
}};
// clang-format on

// Male, female.
using HeightPair = std::array<FeetAndInches, 2>;
// Feet, then inches, in the order of the race codes. Men stand 4 inches over women for the first
// race, 6'2" to 5'10", and 2 inches for the other three.
constexpr std::array<HeightPair, RaceCount> VeryTallHeights = {{
    {{{6, 2}, {5, 10}}},
    {{{6, 4}, {6, 2}}},
    {{{5, 2}, {5, 0}}},
    {{{4, 2}, {4, 0}}},
}};
// Each height here is exactly 9 inches below the one in the same place of VeryTallHeights: 6'2" is
// 74 inches, and 5'5" is 65. A change to one table should be weighed against the other.
constexpr std::array<HeightPair, RaceCount> VeryShortHeights = {{
    {{{5, 5}, {5, 1}}},
    {{{5, 7}, {5, 5}}},
    {{{4, 5}, {4, 3}}},
    {{{3, 5}, {3, 3}}},
}};

// An unknown race gives 0 feet 0 inches, which no entry of the tables holds, so a caller can tell
// it from a real height. Gender has no such check: whatever is not Female reads the male column.
FeetAndInches HeightFor(const std::array<HeightPair, RaceCount>& table, Byte race, Byte gender) {
  if (race >= RaceCount) return {0, 0};
  return table[race][gender == Female ? 1 : 0];
}

}  // namespace

// The caller rolls the 1D100. The same number means different colours for different races: 50 is
// the 10th entry, "Copper" for a Human or a Wood Elf but "Red" for a Halfling.
std::string_view HairColour(Byte race, int roll) { return ColourFor(HairColours, race, roll); }

std::string_view EyeColour(Byte race, int roll) { return ColourFor(EyeColours, race, roll); }

// The span looks straight at the constant list, so nothing is copied and the pointers stay good
// for the whole run.
std::span<const char* const> HairSuggestions() { return HairSuggestionList; }

std::span<const char* const> EyeSuggestions() { return EyeSuggestionList; }

// Exclusions are entered on both rows of a pair: Bald lists CurlyHair, and CurlyHair lists Bald. A
// new one needs both entries, so that testing either row against the other finds it. The figures
// in a row's text are typed apart from its Changes, HalvesBS and WeightPercent fields and must be
// kept equal by hand. Stutter, Very clear voice and Strong accent carry their modifier in the text
// alone.
std::span<const Band<DistinguishingRow>, FeatureCount> DistinguishingTable() { return Rows; }

// The number that opens a row is the highest roll it covers, and the row starts just after the one
// before: 2, 5, 7 and 10 stand for rolls 1 to 2, 3 to 5, 6 to 7 and 8 to 10. A roll of 9 therefore
// finds the scar on the face. The bounds must keep rising and end at 100.
const DistinguishingRow* DistinguishingRowForRoll(int roll) {
  // Worked out from Rows at compile time and shared by all calls, so it follows any change to the
  // bounds without a second table to maintain.
  static constexpr auto rowOfRoll = BandsByRoll<100, DistinguishingRow>(Rows);
  return BandAtRoll<DistinguishingRow>(Rows, rowOfRoll, roll);
}

FeetAndInches VeryTallHeight(Byte race, Byte gender) { return HeightFor(VeryTallHeights, race, gender); }

FeetAndInches VeryShortHeight(Byte race, Byte gender) { return HeightFor(VeryShortHeights, race, gender); }

}  // namespace kilnmark
