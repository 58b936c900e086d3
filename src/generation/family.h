#pragma once
// The character's family: brothers and sisters, parents, spouse and children. The steps run in
// that order, because the parents' ages count from the oldest of the character and the siblings.

#include "model/app_state.h"

namespace kilnmark {

// Siblings into slots 0..n-1, each younger or older than the character by the race's gap.
void RollSiblings(AppState& app);
// Whether each parent lives (the older the character, the likelier both are dead) and their ages.
void RollParents(AppState& app);
// A surviving spouse and children, by chances that depend on race and age.
void RollSpouseAndChildren(AppState& app);

// Number of siblings, and of children, for the race; 0 for an unknown race.
int RollFamilySize(Dice& dice, Byte race);
// A relative's forename only: Human by the realm of the character's place of birth.
std::string RelativeForename(AppState& app, Byte sex);
// Percent chances of a spouse and of children by race and age; 0 outside every band.
int SpouseChance(Byte race, int age);
int ChildrenChance(Byte race, int age);
// What 1D100 gains towards both parents being dead, by race and age.
int ParentDeathModifier(Byte race, int age);

}  // namespace kilnmark
