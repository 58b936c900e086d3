/*
 * Rolls a character's siblings, parents, spouse and children with the rules of its race, or fills
 * them in from a family already given. The steps read the record as they go: race, birthplace,
 * gender and age must be set first, and RollSiblings must run before RollParents, which counts
 * from the oldest child. Small helpers roll a size, a sex, an age or a chance and describe each
 * result in the roll log while one is recording. The order of the rolls decides which die serves
 * which relative, so moving a roll changes the results.
 */
#include "generation/family.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

// An age that no band covers has a chance of 0, which RollUnderChance can't meet.
int ChanceAt(std::span<const Band<int>> bands, int age) {
  const int* chance = BandValue(bands, age);
  return chance == nullptr ? 0 : *chance;
}

// The number of siblings or children, `what`.
[[gnu::always_inline]] inline int RollSize(Dice& dice, const FamilySizeRule& rule, std::string_view what) {
  const DiceFormula& formula = rule.Dice;
  int total = formula.Plus;
  int freshDice = 0;
  for (int die = 0; die < formula.Count; ++die) {
    const int face = dice.RollFor(what, 1, formula.Sides);
    // A TopFaceCountsAs of 0 turns the replacement off, and the top face then counts as itself.
    const bool replaced = rule.TopFaceCountsAs > 0 && face == formula.Sides;
    total += replaced ? rule.TopFaceCountsAs : face;
    freshDice += replaced ? 1 : 0;
    if (replaced)
      if (RollLog* log = dice.Recording()) log->GivesJoined("counts as ", rule.TopFaceCountsAs, ", and one more die");
  }
  // The extra dice are rolled after the others, and a top face among them counts in full and earns
  // no further die, so the size has an upper limit. With two six-sided dice, Plus 0 and a top face
  // counting as 5, faces 6 and 3 make 5 + 3 = 8, and an extra die of 6 brings it to 14.
  if (freshDice > 0) total += dice.RollFor(what, freshDice, formula.Sides);
  if (RollLog* log = dice.Recording()) log->GivesJoined(total);
  return total;
}

ParentsAlive ParentsAliveAt(int survival) {
  const ParentsAlive* alive = BandValue(ParentSurvivalBands(), survival);
  return alive == nullptr ? ParentsAlive{} : *alive;
}

std::string_view ParentsAliveText(ParentsAlive alive) {
  if (alive.Mother && alive.Father) return "both alive";
  if (alive.Mother) return "mother alive, father dead";
  if (alive.Father) return "father alive, mother dead";
  return "both dead";
}

Byte RollSex(Dice& dice) {
  const Byte sex = dice.RollFor("Sex", 1, 2) == 1 ? Male : Female;
  if (RollLog* log = dice.Recording()) log->Gives(sex == Male ? "male" : "female");
  return sex;
}

// The age a rolled gap below `from` (sign -1) or above it (sign 1), at least `lowest`; the roll
// is described with the sum, "17 + 4 = 21".
[[gnu::always_inline]] inline int AgeByGap(Dice& dice, int from, int sign, const DiceFormula& gap, int lowest) {
  const int years = gap.RollFor(dice, "Age");
  const int counted = from + sign * years;
  // Keeps a large gap from giving an age of zero or less: 17 with a gap of 20 counts to -3, and a
  // lowest age of 1 makes it 1. The log then shows both the sum and the limit.
  const int age = std::max(counted, lowest);
  if (RollLog* log = dice.Recording()) {
    if (age != counted) {
      log->GivesJoined(from, sign < 0 ? " - " : " + ", years, " = ", counted, ", at least ", lowest);
    } else {
      log->GivesJoined(from, sign < 0 ? " - " : " + ", years, " = ", counted);
    }
  }
  return age;
}

// 1D2 for the direction (1 younger, 2 older), then the gap.
[[gnu::always_inline]] inline int YoungerOrOlder(Dice& dice, int age, const DiceFormula& gap, int lowest) {
  const bool younger = dice.RollFor("Younger or older", 1, 2) == 1;
  if (RollLog* log = dice.Recording()) log->Gives(younger ? "younger" : "older");
  return AgeByGap(dice, age, younger ? -1 : 1, gap, lowest);
}

// For spouses and parents. As no int is smaller, std::max keeps the counted age, and the log
// mentions no limit.
constexpr int NoLowestAge = INT_MIN;

// Whether the 1D100 of a spouse or children, `what`, comes under the chance.
[[gnu::always_inline]] inline bool RollUnderChance(Dice& dice, std::string_view what, int chance, std::string_view yes,
                                                   std::string_view no) {
  // A chance of 30 succeeds on 1 to 29.
  const bool under = dice.RollFor(what, 1, 100) < chance;
  if (RollLog* log = dice.Recording()) {
    // The die is rolled even at a chance of 0, so the dice that follow fall the same way at any
    // age. The lowest roll, 1, is not below 0, so the answer is then no.
    if (chance == 0) {
      log->GivesJoined(no, ", none at this age");
    } else {
      log->GivesJoined(under ? yes : no, under ? ", below " : ", not below ", chance);
    }
  }
  return under;
}

int DeathModifier(const ParentDeathRule& death, int age) {
  if (age < death.FromAge) return 0;
  // The division comes first and drops the remainder, so only whole steps count. With Base 20,
  // Step 5 and Gain 10, age 33 gives 13 / 5 = 2 steps and a modifier of 20; multiplying first
  // would give 26.
  return (age - death.Base) / death.Step * death.Gain;
}

// The family rules of the character's race and the realm of its place of birth, looked up once
// for all of a step's relatives.
struct FamilyOf {
  // Reads the race and birthplace once, so both must be final before a step creates this.
  explicit FamilyOf(const TCharacter& character)
      : rules(FamilyRulesOf(character.Race)), realm(RealmOf(character.Birthplace)) {}
  // A relative's forename into `name`, which keeps its room.
  void NameRelative(Dice& dice, Byte sex, std::string& name) const { rules.Forename(dice, sex, realm, name); }

  const FamilyRules& rules;
  Byte realm;
};

}  // namespace

int RollFamilySize(Dice& dice, Byte race, std::string_view what) {
  return RollSize(dice, FamilyRulesOf(race).Size, what);
}

std::string RelativeForename(AppState& app, Byte sex) {
  std::string name;
  FamilyOf(app.Character).NameRelative(app.dice, sex, name);
  return name;
}

// This and the two functions below use the same helpers as the rolling steps, so the figures they
// report are the ones the steps apply.
int SpouseChance(Byte race, int age) { return ChanceAt(FamilyRulesOf(race).SpouseChance, age); }

int ChildrenChance(Byte race, int age) { return ChanceAt(FamilyRulesOf(race).ChildrenChance, age); }

int ParentDeathModifier(Byte race, int age) { return DeathModifier(FamilyRulesOf(race).ParentDeath, age); }

void RollSiblings(AppState& app) {
  TCharacter& character = app.Character;
  const FamilyOf family(character);
  const int count = RollSize(app.dice, family.rules.Size, "Siblings");
  for (int k = 0; k < count; ++k) {
    const RollSubject subject(app.dice, "Sibling", k + 1);
    TRelation& sibling = character.Siblings[k];
    sibling.Sex = RollSex(app.dice);
    // Counted from the character's own age, not from the sibling before, so the siblings come in
    // no order of age.
    sibling.Age = YoungerOrOlder(app.dice, character.Age, family.rules.SiblingGap, 1);
    family.NameRelative(app.dice, sibling.Sex, sibling.Name);
  }
}

void RollParents(AppState& app) {
  TCharacter& character = app.Character;
  const FamilyOf family(character);
  const FamilyRules& rules = family.rules;
  const int modifier = DeathModifier(rules.ParentDeath, character.Age);
  // The cap keeps the sum within the 1D100 range: a roll of 85 with a modifier of 30 is read as
  // 100, not 115.
  const int survival = std::min(app.RollFor("Parents living", 1, 100) + modifier, 100);
  const ParentsAlive alive = ParentsAliveAt(survival);
  if (RollLog* log = app.dice.Recording()) log->Add(modifier).Gives(ParentsAliveText(alive));
  int oldest = character.Age;
  // Both parents are measured from the oldest child, so that neither comes out too young for it.
  // With a character of 20, a sibling of 27 and a gap of 18, the parent is 45; counted from the
  // character it would be 38, only 11 years above the sibling.
  for (const TRelation& sibling : character.Siblings) oldest = std::max(oldest, sibling.Age);
  {
    const RollSubject subject(app.dice, "Mother");
    character.Mother.Age = AgeByGap(app.dice, oldest, 1, rules.ParentalGap, NoLowestAge);
    family.NameRelative(app.dice, Female, character.Mother.Name);
  }
  {
    const RollSubject subject(app.dice, "Father");
    character.Father.Age = AgeByGap(app.dice, oldest, 1, rules.ParentalGap, NoLowestAge);
    family.NameRelative(app.dice, Male, character.Father.Name);
  }
  // An age of 0 marks a dead parent. It is set only now, after both have had their age and name
  // rolled, so the dead keep a forename and the number of age rolls does not depend on who lives.
  if (!alive.Mother) character.Mother.Age = 0;
  if (!alive.Father) character.Father.Age = 0;
}

void RollSpouseAndChildren(AppState& app) {
  TCharacter& character = app.Character;
  const FamilyOf family(character);
  const FamilyRules& rules = family.rules;
  if (RollUnderChance(app.dice, "Spouse", ChanceAt(rules.SpouseChance, character.Age), "a spouse", "no spouse")) {
    const RollSubject subject(app.dice, "Spouse");
    character.Spouse.Sex = character.Gender == Male ? Female : Male;
    character.Spouse.Age = YoungerOrOlder(app.dice, character.Age, rules.SpouseGap, NoLowestAge);
    family.NameRelative(app.dice, character.Spouse.Sex, character.Spouse.Name);
  }
  // Rolled whether or not there is a spouse. Without one, this step leaves the Spouse record as it
  // was.
  if (RollUnderChance(app.dice, "Children", ChanceAt(rules.ChildrenChance, character.Age), "children", "no children")) {
    const int count = RollSize(app.dice, rules.Size, "Children");
    for (int k = 0; k < count; ++k) {
      const RollSubject subject(app.dice, "Child", k + 1);
      TRelation& child = character.Children[k];
      child.Sex = RollSex(app.dice);
      // The eldest is measured from the elder parent, every later child from the eldest.
      const int from = k == 0 ? std::max(character.Age, character.Spouse.Age) : character.Children[0].Age;
      // With parents of 40 and 44 and a gap of 19, the eldest is 25. Sibling gaps of 4 and 2 then
      // make the next two 21 and 23: both count from the eldest, so no later child is older, but
      // the list need not run in order of age.
      child.Age = AgeByGap(app.dice, from, -1, k == 0 ? rules.ParentalGap : rules.SiblingGap, 1);
      family.NameRelative(app.dice, child.Sex, child.Name);
    }
  }
}

namespace {

template <std::size_t N>
void GiveRelations(std::array<TRelation, N>& slots, const std::vector<TRelation>& given) {
  // Relations beyond the record's slots are dropped, and slots beyond those given keep what they
  // held.
  const std::size_t count = std::min(given.size(), N);
  std::copy_n(given.begin(), count, slots.begin());
}

// A parent the family does not know of: dead, with a forename rolled as for any dead parent.
TRelation UnknownParent(AppState& app, Byte sex) {
  const RollSubject subject(app.dice, sex == Female ? "Mother" : "Father");
  return TRelation{sex, RelativeForename(app, sex), 0};
}

}  // namespace

void GiveSiblings(AppState& app, const GivenFamily& family) { GiveRelations(app.Character.Siblings, family.Siblings); }

void GiveParents(AppState& app, const GivenFamily& family) {
  // With neither parent known, both are rolled in full and may be alive. With just one known, the
  // other is entered as dead, and only a forename is rolled for it.
  if (!family.Mother && !family.Father) {
    RollParents(app);
    return;
  }
  TCharacter& character = app.Character;
  character.Mother = family.Mother ? *family.Mother : UnknownParent(app, Female);
  character.Father = family.Father ? *family.Father : UnknownParent(app, Male);
}

void GiveSpouseAndChildren(AppState& app, const GivenFamily& family) {
  // Copied without a test, unlike the parents, so a family without a spouse must hold a blank
  // relation here. No dice are rolled in this step.
  app.Character.Spouse = family.Spouse;
  GiveRelations(app.Character.Children, family.Children);
}

}  // namespace kilnmark
