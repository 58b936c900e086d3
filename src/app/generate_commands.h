#pragma once
// The three commands that start or undo a generation: Generate, Random NPC and Clear.

#include <optional>
#include <string>

#include "app/character_view.h"
#include "model/app_state.h"

namespace kilnmark {

// The Generate command, with the race and gender positions selected in the window (-1: none).
void GenerateCommand(AppState& app, CharacterView& view, int selectedRace, int selectedGender);

// The Random NPC command.
void RandomNpcCommand(AppState& app, CharacterView& view);

// The Clear command.
void ClearCommand(AppState& app, CharacterView& view);

// An ordinary generation away from the window, on the state's options: the record reset and
// generated for the race and gender, then, where given, the class chosen in the class box and
// the name typed into the name box, each as its command does it and logs it.
void GenerateWithChoices(AppState& app, Byte race, Byte gender, std::optional<Byte> careerClass,
                         const std::optional<std::string>& name);

// Messages of the commands.
inline constexpr const char* ChooseRaceAndGenderMessage = "You must first choose your character's race and gender.";
inline constexpr const char* ChooseRaceMessage = "You must first choose your character's race.";
inline constexpr const char* ChooseGenderMessage = "You must first choose your character's gender.";
inline constexpr const char* OverwriteQuestion = "Generation will overwrite current character.\rContinue?";
inline constexpr const char* ClearQuestion = "This will clear all details. Continue?";

}  // namespace kilnmark
