#include "generation/appearance.h"

#include <algorithm>

#include "generation/physical.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

enum class ColourKind { Hair, Eyes };

// The 1D100 is always rolled first; a Human or Dwarf from some realms then rolls a replacement.
int ColourRoll(AppState& app, ColourKind kind) {
  const int plainRoll = app.Roll(1, 100);
  const Byte race = app.Character.Race;
  if (race != Human && race != Dwarf) return plainRoll;
  const Byte realm = RealmOf(app.Character.Birthplace);
  if (realm == RealmNorsca) return app.Roll(3, 20);
  if (race != Human) return plainRoll;
  if (realm == RealmTilea || realm == RealmEstalia) return app.Roll(3, 10) + 70;
  if (realm == RealmAraby) return kind == ColourKind::Hair ? app.Roll(1, 6) + 94 : app.Roll(3, 10) + 70;
  return plainRoll;
}

const DistinguishingRow& RowForRoll(int roll) {
  const DistinguishingRow* row = BandValue<DistinguishingRow>(DistinguishingTable(), roll);
  return row == nullptr ? DistinguishingTable().back().Value : *row;
}

bool IsAllowed(const AppState& app, const DistinguishingRow& row, FeatureSet taken) {
  if ((taken & FeatureBit(row.Id)) != 0 || (taken & row.ExcludedBy) != 0) return false;
  if (row.MaleOnly && app.Character.Gender != Male) return false;
  if (app.Working.Build < row.MinBuild || app.Working.Build > row.MaxBuild) return false;
  if (row.Height == HeightChange::VeryTall && app.Working.IsShort) return false;
  if (row.Height == HeightChange::VeryShort && app.Working.IsTall) return false;
  return true;
}

void ChangeCharacteristic(TCharacter& character, int index, int delta) {
  character.StarterProfile[index] += delta;
  character.ProfileModified[index] = true;
}

// Only a generated weight changes, and its text with it.
void ChangeWeightByTenth(AppState& app, int sign) {
  if (app.Working.WeightPounds <= 0) return;
  app.Working.WeightPounds += sign * (app.Working.WeightPounds / 10);
  app.Character.Weight = WeightText(app.Working.WeightPounds);
}

// Applies the row's effects and gives the text it is recorded under.
std::string ApplyFeature(AppState& app, const DistinguishingRow& row) {
  TCharacter& character = app.Character;
  std::string text = row.Text;
  for (const ProfileChange& change : row.Changes) {
    if (change.Delta != 0) ChangeCharacteristic(character, change.Index, change.Delta);
  }
  if (row.HalvesBS) {
    character.StarterProfile[BS] /= 2;
    character.ProfileModified[BS] = true;
  }
  if (row.LoweredMText != nullptr && character.StarterProfile[M] > 2) {
    ChangeCharacteristic(character, M, -1);
    text = row.LoweredMText;
  }
  if (row.WeightPercent != 0) ChangeWeightByTenth(app, row.WeightPercent > 0 ? 1 : -1);
  if (row.Height == HeightChange::VeryTall) {
    SetHeight(app, VeryTallHeight(character.Race, character.Gender));
    app.Working.IsTall = true;
  } else if (row.Height == HeightChange::VeryShort) {
    SetHeight(app, VeryShortHeight(character.Race, character.Gender));
    app.Working.IsShort = true;
  }
  return text;
}

}  // namespace

void RollHair(AppState& app) {
  if (app.Character.Race >= RaceCount) return;
  app.Character.Hair = HairColour(app.Character.Race, ColourRoll(app, ColourKind::Hair));
}

void RollEyes(AppState& app) {
  if (app.Character.Race >= RaceCount) return;
  app.Character.Eyes = EyeColour(app.Character.Race, ColourRoll(app, ColourKind::Eyes));
}

void RollDistinguishingCharacteristics(AppState& app) {
  TCharacter& character = app.Character;
  if (!(character.IsNPC || app.Options.DistCharGen)) return;
  const int wanted = std::max(0, app.Roll(1, 6) - 2);
  FeatureSet taken = 0;
  for (int count = 0; count < wanted;) {
    const DistinguishingRow& row = RowForRoll(app.Roll(1, 100));
    if (!IsAllowed(app, row, taken)) continue;
    character.Description[count] = ApplyFeature(app, row);
    taken |= FeatureBit(row.Id);
    ++count;
  }
  if (character.ProfileModified[Fel] && character.StarterProfile[Fel] < FelFloorAfterFeatures) {
    character.StarterProfile[Fel] = FelFloorAfterFeatures;
  }
}

}  // namespace kilnmark
