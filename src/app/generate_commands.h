#pragma once
// The three commands that start or undo a generation: Generate, Random NPC and Clear.

#include "app/character_view.h"
#include "model/app_state.h"

namespace kilnmark {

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
