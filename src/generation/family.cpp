#include "generation/family.h"

#include <algorithm>

#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

int ChanceAt(std::span<const Band<int>> bands, int age) {
  const int* chance = BandValue(bands, age);
  return chance == nullptr ? 0 : *chance;
}

int RollSize(Dice& dice, const FamilySizeRule& rule) {
  const DiceFormula& formula = rule.Dice;
  int total = formula.Plus;
  int freshDice = 0;
  for (int die = 0; die < formula.Count; ++die) {
    const int face = dice.RollDice(1, formula.Sides);
    const bool replaced = rule.TopFaceCountsAs > 0 && face == formula.Sides;
    total += replaced ? rule.TopFaceCountsAs : face;
    freshDice += replaced ? 1 : 0;
  }
  return total + dice.RollDice(freshDice, formula.Sides);
}

ParentsAlive ParentsAliveAt(int survival) {
  const ParentsAlive* alive = BandValue(ParentSurvivalBands(), survival);
  return alive == nullptr ? ParentsAlive{} : *alive;
}

Byte RollSex(Dice& dice) { return dice.RollDice(1, 2) == 1 ? Male : Female; }

// 1D2 for the direction (1 younger, 2 older), then the gap.
int YoungerOrOlder(Dice& dice, int age, const DiceFormula& gap) {
  const bool younger = dice.RollDice(1, 2) == 1;
  const int years = gap.Roll(dice);
  return younger ? age - years : age + years;
}

int AtLeastOne(int age) { return std::max(age, 1); }

}  // namespace

int RollFamilySize(Dice& dice, Byte race) { return RollSize(dice, FamilyRulesOf(race).Size); }

std::string RelativeForename(AppState& app, Byte sex) {
  return FamilyRulesOf(app.Character.Race).Forename(app.dice, sex, RealmOf(app.Character.Birthplace));
}

int SpouseChance(Byte race, int age) { return ChanceAt(FamilyRulesOf(race).SpouseChance, age); }

int ChildrenChance(Byte race, int age) { return ChanceAt(FamilyRulesOf(race).ChildrenChance, age); }

int ParentDeathModifier(Byte race, int age) {
  const ParentDeathRule& death = FamilyRulesOf(race).ParentDeath;
  if (age < death.FromAge) return 0;
  return (age - death.Base) / death.Step * death.Gain;
}

void RollSiblings(AppState& app) {
  TCharacter& character = app.Character;
  const FamilyRules& rules = FamilyRulesOf(character.Race);
  const int count = RollFamilySize(app.dice, character.Race);
  for (int k = 0; k < count; ++k) {
    TRelation& sibling = character.Siblings[k];
    sibling.Sex = RollSex(app.dice);
    sibling.Age = AtLeastOne(YoungerOrOlder(app.dice, character.Age, rules.SiblingGap));
    sibling.Name = RelativeForename(app, sibling.Sex);
  }
}

void RollParents(AppState& app) {
  TCharacter& character = app.Character;
  const FamilyRules& rules = FamilyRulesOf(character.Race);
  const int survival = std::min(app.Roll(1, 100) + ParentDeathModifier(character.Race, character.Age), 100);
  int oldest = character.Age;
  for (const TRelation& sibling : character.Siblings) oldest = std::max(oldest, sibling.Age);
  character.Mother.Age = oldest + rules.ParentalGap.Roll(app.dice);
  character.Mother.Name = RelativeForename(app, Female);
  character.Father.Age = oldest + rules.ParentalGap.Roll(app.dice);
  character.Father.Name = RelativeForename(app, Male);
  const ParentsAlive alive = ParentsAliveAt(survival);
  if (!alive.Mother) character.Mother.Age = 0;
  if (!alive.Father) character.Father.Age = 0;
}

void RollSpouseAndChildren(AppState& app) {
  TCharacter& character = app.Character;
  const FamilyRules& rules = FamilyRulesOf(character.Race);
  // A chance of 30 succeeds on 1 to 29.
  if (app.Roll(1, 100) < SpouseChance(character.Race, character.Age)) {
    character.Spouse.Sex = character.Gender == Male ? Female : Male;
    character.Spouse.Age = YoungerOrOlder(app.dice, character.Age, rules.SpouseGap);
    character.Spouse.Name = RelativeForename(app, character.Spouse.Sex);
  }
  if (app.Roll(1, 100) < ChildrenChance(character.Race, character.Age)) {
    const int count = RollFamilySize(app.dice, character.Race);
    for (int k = 0; k < count; ++k) {
      TRelation& child = character.Children[k];
      child.Sex = RollSex(app.dice);
      // The eldest is measured from the elder parent, every later child from the eldest.
      const int age = k == 0 ? std::max(character.Age, character.Spouse.Age) - rules.ParentalGap.Roll(app.dice)
                             : character.Children[0].Age - rules.SiblingGap.Roll(app.dice);
      child.Age = AtLeastOne(age);
      child.Name = RelativeForename(app, child.Sex);
    }
  }
}

}  // namespace kilnmark
