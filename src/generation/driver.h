#pragma once
// The generation driver and the three commands that start or undo a generation.

#include <functional>
#include <optional>
#include <string_view>

#include "generation/app_state.h"
#include "generation/character_view.h"

namespace kilnmark {

// Called with each step's name just before the step runs.
using StepObserver = std::function<void(std::string_view step)>;

// Fills a freshly reset record in the fixed step order. In random-NPC mode (IsNPC) race and
// gender are rolled and the arguments ignored.
void GenerateCharacter(AppState& app, Byte race, Byte gender, const StepObserver& observer = {});

// Race and gender a random NPC is held to; an empty one is rolled.
struct NpcChoice {
  std::optional<Byte> Race;
  std::optional<Byte> Gender;
};

// Random-NPC race (1D100) then gender (1D10), each unless fixed.
void RollRaceAndGender(AppState& app, const NpcChoice& fixed = {});

// Resets the record and generates a random NPC, as the Random NPC command does.
void GenerateRandomNpc(AppState& app, const NpcChoice& fixed = {});

// The Generate command, with the race and gender positions selected in the window (-1: none).
void GenerateCommand(AppState& app, CharacterView& view, int selectedRace, int selectedGender);

// The Random NPC command.
void RandomNpcCommand(AppState& app, CharacterView& view);

// The Clear command.
void ClearCommand(AppState& app, CharacterView& view);

// Messages of the commands.
inline constexpr const char* ChooseRaceAndGenderMessage = "You must first choose your character's race and gender.";
inline constexpr const char* ChooseRaceMessage = "You must first choose your character's race.";
inline constexpr const char* ChooseGenderMessage = "You must first choose your character's gender.";
inline constexpr const char* OverwriteQuestion = "Generation will overwrite current character.\rContinue?";
inline constexpr const char* ClearQuestion = "This will clear all details. Continue?";

}  // namespace kilnmark
