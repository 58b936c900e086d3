#pragma once
// The Household window's commands: roll the shown character's household, show a member in the
// main window, save the household as a household file or its sheets as one PDF, and open a
// household file.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/character_view.h"
#include "model/app_state.h"
#include "model/household.h"
#include "model/options.h"

namespace kilnmark {

// Roll Household...: the household of the shown character, rolled on the state's dice, the
// questions of its members' generations going to the state's prompts. Refused with a message
// while no character is shown.
std::optional<Household> RollHouseholdCommand(AppState& app);

// Show in Main Window: the member becomes the shown character with its log, after the question
// any character leaving the window gets (as Open asks it); a character of no file. True when shown.
bool ShowHouseholdMemberCommand(AppState& app, CharacterView& view, const HouseholdMember& member);

// Save Household As...: asks for the path as Save As > Character does, proposing the character's
// name and " household", and writes the household file there. True when written.
bool SaveHouseholdAsCommand(AppState& app, SettingsFile& settings, const Household& household);

// Writes the members' sheets to a path, in order (the paper side's PDF).
using HouseholdSheetsWriter = std::function<WriteResult(std::span<const TCharacter> members, const std::string& path)>;
// Save As PDF... of the Household window: every member's paper sheet in one PDF file.
bool SaveHouseholdPdfCommand(AppState& app, SettingsFile& settings, const Household& household,
                             const HouseholdSheetsWriter& write);

// The characters of the household, in order, for the sheets.
std::vector<TCharacter> HouseholdCharacters(const Household& household);

// File > Open of a household file: its members, or the problem shown as a warning.
std::optional<Household> OpenHouseholdFileCommand(AppState& app, const std::string& path);

inline constexpr const char* NoCharacterForHouseholdMessage = "There is no character whose household could be rolled.";
inline constexpr const char* HouseholdFileSuffix = " household";

}  // namespace kilnmark
