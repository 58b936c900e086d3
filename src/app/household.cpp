#include "app/household.h"

#include <algorithm>
#include <string>
#include <vector>

#include "generation/driver.h"
#include "model/codes.h"
#include "origins/names.h"
#include "output/record_changes.h"

namespace kilnmark {
namespace {

// The character as its relatives' records hold it: sex, given name and age.
TRelation AsRelative(const TCharacter& character) {
  return TRelation{character.Gender, std::string(GivenNamePart(character.Name)), character.Age};
}

template <typename Slots>
std::vector<TRelation> People(const Slots& slots) {
  std::vector<TRelation> people;
  for (const TRelation& person : slots)
    if (person.Sex != NoSex) people.push_back(person);
  return people;
}

bool HasSpouse(const TCharacter& character) { return character.Spouse.Sex != NoSex && character.Spouse.Age > 0; }

// Humans and Halflings pass their surname down the line: the father, the siblings and the children
// share the character's; a mother or a spouse, born into another family, has one of her own.
bool SharesFamilyName(const TCharacter& character, HouseholdRelation relation) {
  if (character.Race != Human && character.Race != Halfling) return false;
  return relation != HouseholdRelation::Mother && relation != HouseholdRelation::Husband &&
         relation != HouseholdRelation::Wife;
}

}  // namespace

bool IsLivingNamedRelative(const TRelation& relative) {
  return relative.Sex != NoSex && !relative.Name.empty() && relative.Age > 0;
}

HouseholdGiven HouseholdGivenFor(const TCharacter& character, HouseholdRelation relation, std::size_t slot) {
  HouseholdGiven given;
  given.Relation = relation;
  GivenFamily& family = given.Family;
  const TRelation self = AsRelative(character);
  const std::vector<TRelation> siblings = People(character.Siblings);
  const std::vector<TRelation> children = People(character.Children);
  const TRelation* relative = nullptr;
  switch (relation) {
    case HouseholdRelation::Father:
    case HouseholdRelation::Mother: {
      const bool father = relation == HouseholdRelation::Father;
      relative = father ? &character.Father : &character.Mother;
      // Their own parents are not of the household and are rolled; the other parent is the
      // spouse while alive; the children are the character and its siblings, eldest first.
      const TRelation& other = father ? character.Mother : character.Father;
      if (other.Age > 0) family.Spouse = TRelation{other.Sex, other.Name, other.Age};
      family.Children.push_back(self);
      family.Children.insert(family.Children.end(), siblings.begin(), siblings.end());
      std::ranges::stable_sort(family.Children, std::greater{}, &TRelation::Age);
      break;
    }
    case HouseholdRelation::Brother:
    case HouseholdRelation::Sister: {
      relative = &character.Siblings.at(slot);
      given.Birthplace = character.Birthplace;
      family.Mother = character.Mother;
      family.Father = character.Father;
      family.Siblings.push_back(self);
      for (std::size_t other = 0; other < siblings.size(); ++other)
        if (other != slot) family.Siblings.push_back(siblings[other]);
      break;
    }
    case HouseholdRelation::Husband:
    case HouseholdRelation::Wife:
      relative = &character.Spouse;
      family.Spouse = self;
      family.Children = children;
      break;
    case HouseholdRelation::Son:
    case HouseholdRelation::Daughter: {
      relative = &character.Children.at(slot);
      // The other parent is the spouse; without one it is dead and not known to the family.
      const std::optional<TRelation> spouse =
          HasSpouse(character) ? std::optional<TRelation>(character.Spouse) : std::nullopt;
      (character.Gender == Male ? family.Father : family.Mother) = self;
      (character.Gender == Male ? family.Mother : family.Father) = spouse;
      for (std::size_t other = 0; other < children.size(); ++other)
        if (other != slot) family.Siblings.push_back(children[other]);
      break;
    }
    case HouseholdRelation::Self: return given;
  }
  given.Age = relative->Age;
  given.GivenName = relative->Name;
  if (SharesFamilyName(character, relation)) given.FamilyName = std::string(FamilyNamePart(character.Name));
  return given;
}

Household RollHousehold(const TCharacter& character, const RollLog& rolls, Dice& dice, Prompts& prompts) {
  Household household;
  household.push_back({HouseholdRelation::Self, character, rolls});
  if (!character.Generated || !IsKnownRace(character.Race)) return household;
  // Each member's log takes the dice while it is rolled; whatever log had them has them again after.
  RollLog* const diceLog = dice.Log();
  const auto roll = [&](HouseholdRelation relation, const TRelation& relative, std::size_t slot) {
    if (!IsLivingNamedRelative(relative)) return;
    AppState member(dice, prompts);
    StartRollLog(member);
    GenerateRandomNpc(member, NpcChoice{character.Race, relative.Sex, HouseholdGivenFor(character, relation, slot)});
    household.push_back({relation, member.Character, std::move(member.Rolls)});
  };
  roll(HouseholdRelation::Father, character.Father, 0);
  roll(HouseholdRelation::Mother, character.Mother, 0);
  for (std::size_t slot = 0; slot < RelationSlots; ++slot)
    roll(SiblingRelation(character.Siblings[slot].Sex), character.Siblings[slot], slot);
  roll(SpouseRelation(character.Spouse.Sex), character.Spouse, 0);
  for (std::size_t slot = 0; slot < RelationSlots; ++slot)
    roll(ChildRelation(character.Children[slot].Sex), character.Children[slot], slot);
  dice.SetLog(diceLog);
  return household;
}

}  // namespace kilnmark
