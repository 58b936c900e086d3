#pragma once
// What a random NPC is held to rather than rolled: its race and gender, and for a member of a
// household what the family of the household's character fixes. The generation's first step
// logs all of it as inputs, so that the log alone makes the NPC again.

#include <optional>
#include <string>
#include <string_view>

#include "generation/family.h"
#include "model/app_state.h"
#include "model/household.h"

namespace kilnmark {

// A household member's values given by the family: the relation, the age and the given name it
// records, the place of birth of the parents' children, the family name the member shares where
// the race's naming rule gives one, and the member's own family, made to agree with the others'.
struct HouseholdGiven {
  HouseholdRelation Relation = HouseholdRelation::Self;
  int Age = 0;
  std::optional<Byte> Birthplace;
  std::string GivenName;
  std::optional<std::string> FamilyName;
  GivenFamily Family;
};

// Race and gender a random NPC is held to; an empty one is rolled.
struct NpcChoice {
  std::optional<Byte> Race;
  std::optional<Byte> Gender;
  std::optional<HouseholdGiven> Household;
};

// Adds the choice to the open step of the log as inputs (beside the mode).
void AddNpcChoiceInputs(RollLog& log, const NpcChoice& fixed);

// The choice the first step of a random NPC's log holds; an input out of range is passed by, as
// is everything of a household member when its relation is unknown.
NpcChoice NpcChoiceFromLog(const RollLog& log);

// Runs, instead of the generation step of that name, the step that sets what the household gives
// (the step saying so in the log); false when the choice fixes nothing of the step.
bool RunGivenStep(AppState& app, std::string_view step, const NpcChoice& fixed);

}  // namespace kilnmark
