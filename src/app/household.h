#pragma once
// Rolling a character's household: every living relative its family names becomes a random NPC
// held to what the family gives, and the families of all of them agree with each other.

#include <cstddef>

#include "generation/npc_choice.h"
#include "model/dice.h"
#include "model/household.h"
#include "model/prompts.h"

namespace kilnmark {

// A relative the household rolls: a person whose record holds a name and an age; a dead parent
// stays a name in the family.
bool IsLivingNamedRelative(const TRelation& relative);

// What the character's family gives its relative of that relation, `slot` the place among the
// siblings or children.
HouseholdGiven HouseholdGivenFor(const TCharacter& character, HouseholdRelation relation, std::size_t slot = 0);

// The character with its log first, then its father, mother, siblings, spouse and children in
// that order, those who live and have a name: each rolled on the dice as a random NPC held to
// its race and what the family gives, with a roll log of its own. The questions of those
// generations (a profile that qualifies for no career class) go to the prompts.
Household RollHousehold(const TCharacter& character, const RollLog& rolls, Dice& dice, Prompts& prompts);

}  // namespace kilnmark
