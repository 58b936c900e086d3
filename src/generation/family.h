#pragma once
// The character's family: brothers and sisters, parents, spouse and children. The steps run in
// that order, because the parents' ages count from the oldest of the character and the siblings.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/app_state.h"
#include "model/tables.h"

namespace kilnmark {

// The number of siblings, and of children: the dice, where a die showing its top face may count
// as TopFaceCountsAs plus a fresh die of the same kind, rolled after all the others.
struct FamilySizeRule {
  DiceFormula Dice;
  int TopFaceCountsAs = 0;  // 0: every face counts as shown
};

// From FromAge on, the parents' death modifier is ((age - Base) div Step) x Gain; 0 below.
struct ParentDeathRule {
  int FromAge = 0;
  int Base = 0;
  int Step = 1;
  int Gain = 0;
};

// One race's family rules, kept in the family data. The rules of an unknown race roll nothing: no
// relatives, gaps of 0, chances of 0 and no forenames.
struct FamilyRules {
  FamilySizeRule Size;
  DiceFormula ParentalGap;  // a parent over the oldest child, and the eldest child under a parent
  DiceFormula SiblingGap;
  DiceFormula SpouseGap;
  std::span<const Band<int>> SpouseChance;  // percent, by age
  std::span<const Band<int>> ChildrenChance;  // percent, by age
  ParentDeathRule ParentDeath;
  // A relative's forename, of the sex, for a character born in the realm, written into `name`
  // (a relation's, which keeps its room).
  void (*Forename)(Dice& dice, Byte sex, Byte realm, std::string& name) = nullptr;
};

const FamilyRules& FamilyRulesOf(Byte race);

struct ParentsAlive {
  bool Mother = false;
  bool Father = false;
};
// Which parents live, by 1D100 plus the death modifier, at most 100.
std::span<const Band<ParentsAlive>> ParentSurvivalBands();

// Siblings into slots 0..n-1, each younger or older than the character by the race's gap.
void RollSiblings(AppState& app);
// Whether each parent lives (the older the character, the likelier both are dead) and their ages.
void RollParents(AppState& app);
// A surviving spouse and children, by chances that depend on race and age.
void RollSpouseAndChildren(AppState& app);

// A family given rather than rolled, a household member's: the parents given, one of them (the
// other is dead, its forename rolled) or none (both are rolled); the siblings, spouse (Sex 255:
// none) and children as they stand, at most 12 siblings and 12 children.
struct GivenFamily {
  std::optional<TRelation> Mother;
  std::optional<TRelation> Father;
  std::vector<TRelation> Siblings;
  TRelation Spouse;
  std::vector<TRelation> Children;
};

// The family steps with the family given.
void GiveSiblings(AppState& app, const GivenFamily& family);
void GiveParents(AppState& app, const GivenFamily& family);
void GiveSpouseAndChildren(AppState& app, const GivenFamily& family);

// Number of siblings, and of children, for the race, its rolls described as `what`; 0 for an
// unknown race.
int RollFamilySize(Dice& dice, Byte race, std::string_view what);
// A relative's forename only: Human by the realm of the character's place of birth.
std::string RelativeForename(AppState& app, Byte sex);
// Percent chances of a spouse and of children by race and age; 0 outside every band.
int SpouseChance(Byte race, int age);
int ChildrenChance(Byte race, int age);
// What 1D100 gains towards both parents being dead, by race and age.
int ParentDeathModifier(Byte race, int age);

}  // namespace kilnmark
