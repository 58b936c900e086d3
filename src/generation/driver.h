#pragma once
// The generation driver: the fixed order of the steps that fill a freshly reset record.

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "generation/npc_choice.h"
#include "model/app_state.h"
#include "model/tables.h"

namespace kilnmark {

// Called with each step's name just before the step runs.
using StepObserver = std::function<void(std::string_view step)>;

// Fills a freshly reset record in the fixed step order. In random-NPC mode (IsNPC) race and
// gender are rolled and the arguments ignored.
void GenerateCharacter(AppState& app, Byte race, Byte gender, const StepObserver& observer = {});

// A random NPC's race by 1D100.
std::span<const Band<Byte>> RandomNpcRaceBands();

// Random-NPC race (1D100) then gender (1D10), each unless fixed.
void RollRaceAndGender(AppState& app, const NpcChoice& fixed = {});

// Resets the record and generates a random NPC, as the Random NPC command does.
void GenerateRandomNpc(AppState& app, const NpcChoice& fixed = {}, const StepObserver& observer = {});

}  // namespace kilnmark
