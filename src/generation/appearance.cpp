/*
 * Rolls a character's hair and eye colour and its distinguishing characteristics, writing the
 * results into the shared AppState and, while one is recording, the roll log. Colours depend on
 * race and birthplace, so both must be set before the colour rolls. The characteristics also read
 * gender, build, height flags and weight, and each one accepted changes that state at once, so it
 * can limit the rows allowed after it.
 */
#include "generation/appearance.h"

#include <algorithm>

#include "generation/physical.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

enum class ColourKind { Hair, Eyes };

// The 1D100 is always rolled first; a Human or Dwarf from some realms then rolls a replacement.
[[gnu::always_inline]] inline int ColourRoll(AppState& app, ColourKind kind) {
  const std::string_view what = kind == ColourKind::Hair ? "Hair" : "Eyes";
  const int plainRoll = app.RollFor(what, 1, 100);
  const Byte race = app.Character.Race;
  if (race != Human && race != Dwarf) return plainRoll;
  const Byte realm = RealmOf(app.Character.Birthplace);
  // The reason is logged before the new dice are thrown, so it follows the plain roll that it
  // discards.
  const auto replaced = [&](int count, int sides, int plus) {
    if (RollLog* log = app.dice.Recording()) log->GivesJoined("born in ", RealmNames()[realm]).Again();
    return DiceFormula{count, sides, plus}.RollFor(app.dice, what);
  };
  // Tested before the race check below because this realm replaces the roll for Dwarfs as well as
  // Humans; 3D20 gives 3 to 60.
  if (realm == RealmNorsca) return replaced(3, 20, 0);
  if (race != Human) return plainRoll;
  // 3D10 + 70 gives 73 to 100, so the replacement stays within the 1 to 100 the colour tables
  // cover.
  if (realm == RealmTilea || realm == RealmEstalia) return replaced(3, 10, 70);
  if (realm == RealmAraby) return kind == ColourKind::Hair ? replaced(1, 6, 94) : replaced(3, 10, 70);
  return plainRoll;
}

// A roll outside every band falls back to the table's last row, so callers always get a row.
const DistinguishingRow& RowForRoll(int roll) {
  const DistinguishingRow* row = DistinguishingRowForRoll(roll);
  return row == nullptr ? DistinguishingTable().back().Value : *row;
}

// Why the row cannot be taken now; empty when it can.
std::string_view WhyNotAllowed(const AppState& app, const DistinguishingRow& row, FeatureSet taken) {
  if ((taken & FeatureBit(row.Id)) != 0) return "taken already";
  // Only the new row's own exclusions are looked at, so a pair that must never meet in either
  // order has to be listed in both rows.
  if ((taken & row.ExcludedBy) != 0) return "not with one taken already";
  if (row.MaleOnly && app.Character.Gender != Male) return "only for a man";
  if (app.Working.Build < row.MinBuild || app.Working.Build > row.MaxBuild) return "not for this build";
  if (row.Height == HeightChange::VeryTall && app.Working.IsShort) return "not for a short character";
  if (row.Height == HeightChange::VeryShort && app.Working.IsTall) return "not for a tall character";
  return {};
}

// The flag goes with the value: the Fel floor at the end of the rolls depends on it.
void ChangeCharacteristic(TCharacter& character, int index, int delta) {
  character.StarterProfile[index] += delta;
  character.ProfileModified[index] = true;
}

// Only a generated weight changes, and its text with it.
void ChangeWeightByTenth(AppState& app, int sign) {
  if (app.Working.WeightPounds <= 0) return;
  // A tenth of the present weight, so 150 pounds becomes 165 or 135, and a second such change
  // works from the new figure.
  app.Working.WeightPounds += sign * (app.Working.WeightPounds / 10);
  AssignWeightText(app.Character.Weight, app.Working.WeightPounds);
}

// Applies the row's effects and gives the text it is recorded under, one of the table's.
std::string_view ApplyFeature(AppState& app, const DistinguishingRow& row) {
  TCharacter& character = app.Character;
  std::string_view text = row.Text;
  for (const ProfileChange& change : row.Changes) {
    if (change.Delta != 0) ChangeCharacteristic(character, change.Index, change.Delta);
  }
  // Halving comes after the row's fixed changes, so it acts on the already changed value.
  if (row.HalvesBS) {
    character.StarterProfile[BS] /= 2;
    character.ProfileModified[BS] = true;
  }
  // With M at 2 or less the row is still taken, but M stays and the plain text is recorded.
  if (!row.LoweredMText.empty() && character.StarterProfile[M] > 2) {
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
  // Leaves before any dice are rolled, so an unknown race uses up no rolls and keeps its colour
  // field.
  if (app.Character.Race >= RaceCount) return;
  app.Character.Hair = HairColour(app.Character.Race, ColourRoll(app, ColourKind::Hair));
  if (RollLog* log = app.dice.Recording()) log->Gives(app.Character.Hair);
}

void RollEyes(AppState& app) {
  if (app.Character.Race >= RaceCount) return;
  app.Character.Eyes = EyeColour(app.Character.Race, ColourRoll(app, ColourKind::Eyes));
  if (RollLog* log = app.dice.Recording()) log->Gives(app.Character.Eyes);
}

void RollDistinguishingCharacteristics(AppState& app) {
  TCharacter& character = app.Character;
  if (!(character.IsNPC || app.Options.DistCharGen)) return;
  // A 1 or 2 gives none and a 6 gives four, the number of slot names below.
  const int wanted = std::max(0, app.RollFor("Distinguishing characteristics", 1, 6) - 2);
  if (RollLog* log = app.dice.Recording()) {
    log->Add(-2);
    if (wanted == 0) log->Gives("none");
  }
  constexpr std::array<std::string_view, DescriptionSlots> Slots = {
      "Distinguishing characteristic 1", "Distinguishing characteristic 2", "Distinguishing characteristic 3",
      "Distinguishing characteristic 4"};
  FeatureSet taken = 0;
  // The count moves on only when a row is accepted, so a refused roll is repeated under the same
  // slot name.
  for (int count = 0; count < wanted;) {
    const DistinguishingRow& row = RowForRoll(app.RollFor(Slots[static_cast<std::size_t>(count)], 1, 100));
    if (const std::string_view why = WhyNotAllowed(app, row, taken); !why.empty()) {
      if (RollLog* log = app.dice.Recording()) log->GivesJoined(row.Text, ": ", why).Again();
      continue;
    }
    character.Description[count] = ApplyFeature(app, row);
    if (RollLog* log = app.dice.Recording()) log->Gives(character.Description[count]);
    taken |= FeatureBit(row.Id);
    ++count;
  }
  // Applied once after all the rows, so several reductions add up before the floor lifts the
  // result; an unmodified low Fel is left alone.
  if (character.ProfileModified[Fel] && character.StarterProfile[Fel] < FelFloorAfterFeatures) {
    character.StarterProfile[Fel] = FelFloorAfterFeatures;
  }
}

}  // namespace kilnmark
