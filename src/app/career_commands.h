#pragma once
// The commands of the career page: Advance, the career exits box, the career class box and
// Acquire Skill.

#include <array>

#include "app/character_view.h"
#include "model/app_state.h"

namespace kilnmark {

// The Advance command over the characteristics the window has ticked. On Yes every ticked
// characteristic with advance left goes to its starting value plus the whole scheme, and the
// window then unticks its boxes and redraws the profile and the movement rates. False when the
// user said No: nothing changed and the ticks stay.
bool TakeMarkedAdvances(AppState& app, const std::array<bool, ProfileSize>& ticked);

// An entry chosen in the exits box (its career code; -1: none): changes career with confirmation
// and shows the record again. True when an entry was chosen, so the window lists the new exits.
bool ChooseCareerExit(AppState& app, CharacterView& view, int selectedCareer);

// A class chosen in the class box (-1: none): the class change, then the window shows the
// record afresh.
void CareerClassCommand(AppState& app, CharacterView& view, int selectedClass);

enum class AcquireOutcome {
  NotACareerSkill,  // no selection, or a code not in CareerSkills: nothing changes
  Acquired,  // moved from CareerSkills to the end of Skills
  AlreadyHeld,  // already in Skills: only taken out of CareerSkills
  SkillsFull,  // Skills holds all it can: the user is told, nothing changes, no skill is lost
};

// Acquire Skill with the skill code of the selected career-skills entry (-1: no selection).
AcquireOutcome AcquireCareerSkill(AppState& app, int selectedSkill);

inline constexpr const char* TakeAdvancesQuestion = "Are you sure that you want\rto take the marked advances?";

}  // namespace kilnmark
