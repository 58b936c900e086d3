#pragma once
// Hair, eyes and the distinguishing characteristics, some of which change the starting profile,
// the height or the weight.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "generation/physical.h"
#include "model/app_state.h"
#include "model/character.h"
#include "model/tables.h"

namespace kilnmark {

void RollHair(AppState& app);
void RollEyes(AppState& app);
// 1D6 - 2 characteristics (none below 0), each rolled until one is allowed; only for a random
// NPC or with the option on. Fel never ends below 10 once a characteristic changed it.
void RollDistinguishingCharacteristics(AppState& app);

// The colour for a roll of 1 to 100, as the table holds it; empty for an unknown race or a roll
// outside 1 to 100.
std::string_view HairColour(Byte race, int roll);
std::string_view EyeColour(Byte race, int roll);

// The colours the window's hair and eye boxes suggest, in their order; every colour the tables
// roll is among them.
std::span<const char* const> HairSuggestions();
std::span<const char* const> EyeSuggestions();

// The distinguishing characteristics, in table order; the table is indexed by this code.
enum class Feature : int {
  LargeNose,
  FlatNose,
  HookNose,
  ScarOnFace,
  OneEye,
  OneArm,
  CharismaticEyes,
  AttractiveFace,
  HugeFrame,
  BigBelly,
  Limp,
  Bald,
  VeryLongHair,
  CurlyHair,
  ExcessivelyHairy,
  LongBeard,
  VeryShortHair,
  Stooping,
  BarrelChested,
  VeryTall,
  VeryShort,
  VerySkinny,
  PaleSkinned,
  ScarredSkin,
  Sneer,
  HaughtyExpression,
  BrokenTeeth,
  VeryWhiteTeeth,
  Lisp,
  Stutter,
  VeryClearVoice,
  StrongAccent,
  LoudVoice,
  BushyEyebrows,
  BigEars,
  Moustache,
  Birthmark,
  ShortLegs,
  RoughHands,
  LongNails,
};
constexpr int FeatureCount = static_cast<int>(Feature::LongNails) + 1;

// A set of features, one bit per feature.
using FeatureSet = std::uint64_t;
constexpr FeatureSet FeatureBit(Feature feature) { return FeatureSet{1} << static_cast<int>(feature); }
template <typename... FeatureArgs>
constexpr FeatureSet FeatureSetOf(FeatureArgs... features) {
  return (FeatureSet{0} | ... | FeatureBit(features));
}

enum class HeightChange { None, VeryTall, VeryShort };

struct ProfileChange {
  int Index = 0;
  int Delta = 0;  // 0: no change
};

struct DistinguishingRow {
  Feature Id;
  std::string_view Text;
  // The text when M is lowered by 1 (only while M is above 2); empty for a row that leaves M alone.
  std::string_view LoweredMText;
  FeatureSet ExcludedBy = 0;  // features that rule this one out once taken
  bool MaleOnly = false;
  int MinBuild = 1;
  int MaxBuild = 5;
  HeightChange Height = HeightChange::None;
  int WeightPercent = 0;  // +10, -10 or 0
  bool HalvesBS = false;
  std::array<ProfileChange, 2> Changes{};
};

// The rows by 1D100, in feature order.
std::span<const Band<DistinguishingRow>, FeatureCount> DistinguishingTable();
// The row whose band holds a roll of 1D100, by the roll's place (BandsByRoll); none outside 1 to 100.
const DistinguishingRow* DistinguishingRowForRoll(int roll);

// Very tall and very short heights by race and gender.
FeetAndInches VeryTallHeight(Byte race, Byte gender);
FeetAndInches VeryShortHeight(Byte race, Byte gender);

constexpr int FelFloorAfterFeatures = 10;

}  // namespace kilnmark
