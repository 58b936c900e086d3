/*
 * Carries what an NPC is held to into the roll log and back, and applies a household's part of it
 * during generation. AddNpcChoiceInputs writes race, gender and household values into the open
 * step, and NpcChoiceFromLog reads them from the log's first step, so the two must agree on the
 * input names and on what Code and Text hold. RunGivenStep then takes a generation step by its
 * name: it sets the household's values on the character and answers true, or answers false to
 * leave the step to be rolled.
 */
#include "generation/npc_choice.h"

#include <string>

#include "model/codes.h"
#include "model/record_table.h"
#include "model/roll_log_steps.h"
#include "origins/homeland.h"
#include "origins/names.h"

namespace kilnmark {
namespace {

// The relation's name becomes the input's name, with the age as its code and the person's name as
// its text. The sex is not logged, because ReadRelationInput takes it back from the relation.
void AddRelationInput(RollLog& log, HouseholdRelation relation, const TRelation& person) {
  log.AddInput(RelationName(relation), person.Age, person.Name);
}

void AddHouseholdInputs(RollLog& log, const HouseholdGiven& given) {
  log.AddInput(RelationInput, static_cast<int>(given.Relation), RelationName(given.Relation));
  log.AddInput(GivenAgeInput, given.Age, std::to_string(given.Age));
  if (given.Birthplace) log.AddInput(GivenBirthplaceInput, *given.Birthplace, BirthplaceText(*given.Birthplace));
  log.AddInput(GivenNameInput, 0, given.GivenName);
  if (given.FamilyName) log.AddInput(FamilyNameInput, 0, *given.FamilyName);
  const GivenFamily& family = given.Family;
  if (family.Father) AddRelationInput(log, HouseholdRelation::Father, *family.Father);
  if (family.Mother) AddRelationInput(log, HouseholdRelation::Mother, *family.Mother);
  for (const TRelation& sibling : family.Siblings) AddRelationInput(log, SiblingRelation(sibling.Sex), sibling);
  if (family.Spouse.Sex != NoSex) AddRelationInput(log, SpouseRelation(family.Spouse.Sex), family.Spouse);
  for (const TRelation& child : family.Children) AddRelationInput(log, ChildRelation(child.Sex), child);
}

// Bounds the ages read from a log, the member's own as well as the relatives'.
bool AgeInRange(int age) { return age >= 0 && age <= IntegerLimit; }

// A relative of the member from an input named by its relation; false for an input of another name.
bool ReadRelationInput(const CommandInput& input, GivenFamily& family) {
  const std::optional<HouseholdRelation> relation = RelationNamed(input.Name);
  if (!relation || *relation == HouseholdRelation::Self) return false;
  // The input's name was a relation's, so it counts as read although the person is left out for
  // the age.
  if (!AgeInRange(input.Code)) return true;
  const TRelation person{*RelationSex(*relation), std::string(input.Text), input.Code};
  switch (*relation) {
    case HouseholdRelation::Father: family.Father = person; break;
    case HouseholdRelation::Mother: family.Mother = person; break;
    case HouseholdRelation::Brother:
    case HouseholdRelation::Sister:
      // Siblings past RelationSlots are dropped, whereas a second father, mother or spouse
      // replaces the first.
      if (family.Siblings.size() < RelationSlots) family.Siblings.push_back(person);
      break;
    case HouseholdRelation::Husband:
    case HouseholdRelation::Wife: family.Spouse = person; break;
    // Every relation without a case above lands among the children, so a new kind of relative
    // needs its own case.
    default:
      if (family.Children.size() < RelationSlots) family.Children.push_back(person);
      break;
  }
  return true;
}

}  // namespace

void AddNpcChoiceInputs(RollLog& log, const NpcChoice& fixed) {
  if (fixed.Race) log.AddInput(RaceInput, *fixed.Race, RaceText(*fixed.Race));
  if (fixed.Gender) log.AddInput(GenderInput, *fixed.Gender, GenderText(*fixed.Gender));
  if (fixed.Household) AddHouseholdInputs(log, *fixed.Household);
}

NpcChoice NpcChoiceFromLog(const RollLog& log) {
  NpcChoice fixed;
  // Step 0 is read below, so an empty log has to answer here.
  if (log.Empty()) return fixed;
  // Household values gather here in whatever order they come, and reach the result only if the
  // relation proves valid.
  HouseholdGiven given;
  bool member = false;
  for (std::size_t i = 0; i < log.InputCount(0); ++i) {
    const CommandInput input = log.InputOf(0, i);
    if (input.Name == RaceInput && input.Code >= 0 && input.Code < RaceCount) {
      fixed.Race = static_cast<Byte>(input.Code);
    } else if (input.Name == GenderInput && (input.Code == Male || input.Code == Female)) {
      fixed.Gender = static_cast<Byte>(input.Code);
    } else if (input.Name == RelationInput) {
      // With several relation inputs the last one decides, and a bad code there undoes an earlier
      // good one.
      member = input.Code > 0 && input.Code < static_cast<int>(RelationNames.size());
      if (member) given.Relation = static_cast<HouseholdRelation>(input.Code);
    } else if (input.Name == GivenAgeInput && AgeInRange(input.Code)) {
      given.Age = input.Code;
    } else if (input.Name == GivenBirthplaceInput && input.Code > 0 && input.Code < OriginCount) {
      given.Birthplace = static_cast<Byte>(input.Code);
    } else if (input.Name == GivenNameInput) {
      given.GivenName = input.Text;
    } else if (input.Name == FamilyNameInput) {
      given.FamilyName = std::string(input.Text);
    } else {
      // Inputs whose code failed a check above come here too, and are ignored unless their name is
      // a relation's.
      ReadRelationInput(input, given.Family);
    }
  }
  if (member) fixed.Household = std::move(given);
  return fixed;
}

bool RunGivenStep(AppState& app, std::string_view step, const NpcChoice& fixed) {
  if (!fixed.Household) return false;
  const HouseholdGiven& given = *fixed.Household;
  TCharacter& character = app.Character;
  const auto say = [&](std::string_view what) { app.Rolls.AddInput(GivenInput, 0, what); };
  // Without a given birthplace the step falls through to false and is rolled as usual, as are the
  // parents when neither is given.
  if (step == "ChooseBirthplace" && given.Birthplace) {
    character.Birthplace = *given.Birthplace;
    say("the place of birth of the parents' children, by the family");
  } else if (step == "RollAge") {
    // Taken as it stands, without the adult minimum the age dice keep to, so a child's age is
    // possible.
    character.Age = given.Age;
    say("the age, by the family");
  } else if (step == "RollSiblings") {
    GiveSiblings(app, given.Family);
    say("the brothers and sisters, by the family");
  } else if (step == "RollParents" && (given.Family.Mother || given.Family.Father)) {
    GiveParents(app, given.Family);
    if (given.Family.Mother && given.Family.Father) {
      say("the parents, by the family");
    } else {
      say(given.Family.Mother ? "the mother, by the family; the father is not in it: dead, his forename rolled"
                              : "the father, by the family; the mother is not in it: dead, her forename rolled");
    }
  } else if (step == "RollSpouseAndChildren") {
    GiveSpouseAndChildren(app, given.Family);
    say("the spouse and children, by the family");
  } else if (step == "NameCharacter") {
    // The name is made from the birthplace's realm and both parents, so this step must come after
    // those that set them.
    character.Name = NameWithGivenName(app.dice, character.Race, character.Gender, RealmOf(character.Birthplace),
                                       given.GivenName, given.FamilyName, character.Father, character.Mother);
    say(given.FamilyName ? "the given name and the family name, by the family" : "the given name, by the family");
  } else {
    return false;
  }
  return true;
}

}  // namespace kilnmark
