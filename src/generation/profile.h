#pragma once
// The steps that depend on the race alone: starting profile, psychology note, starting
// alignment, fate points, and the current profile started from the final starting profile.

#include "model/app_state.h"
#include "model/character.h"

namespace kilnmark {

// The lowest starting value a race can roll for a characteristic (every die showing 1); the floor
// when a later step lowers a characteristic. 0 for a race or index outside the table.
int RacialMinimum(Byte race, int index);

// Rolls all 14 characteristics in profile order; A is 1 without a roll. An unknown race leaves
// the profile as it is.
void RollStartingProfile(AppState& app);
void SetRacialPsychology(AppState& app);
// The alignment a character of the race starts with, before a career or a god changes it.
Byte StartingAlignment(Byte race);
void SetStartingAlignment(AppState& app);
// The race's fate-point dice, never below 1.
void RollFatePoints(AppState& app);
void StartCurrentProfile(AppState& app);

inline constexpr const char* DwarfPsychology =
    "Hatred for Goblins, Orcs and Hobgoblins.  Subject to animosity against Elves.";

}  // namespace kilnmark
