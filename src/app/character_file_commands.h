#pragma once
// The commands on character files: Save, Save As > Character, Open and Open Recent, and the
// question that keeps the changes to a character from a file from being lost unasked.

#include <functional>
#include <string>

#include "app/character_view.h"
#include "model/app_state.h"
#include "model/household.h"
#include "model/options.h"
#include "model/prompts.h"

namespace kilnmark {

// The dialogs for a character file (output_formats.h); Save As proposes the name as the sheets do.
SaveDialogRequest CharacterSaveDialogRequest(const std::string& name, const SettingsFile& settings);
OpenDialogRequest CharacterOpenDialogRequest(const SettingsFile& settings);

// Save: writes to the file the character came from or was last saved to; the first time it asks
// as Save As does. True when the file was written. Neither Save nor Save As replaces a read-only
// file: they say so and write nothing.
bool SaveCharacterCommand(AppState& app, SettingsFile& settings);
// Save As > Character: asks for the path, writes there and keeps it as the character's file.
bool SaveCharacterAsCommand(AppState& app, SettingsFile& settings);

// Where a household file that Open opens goes (the Household window); none opens it as a
// character file, which it is not.
using HouseholdOpener = std::function<void(Household household)>;

// Open: asks for a file, then about the shown character, and shows the file's character. A bad file is
// named with its first problem, and nothing shown or stored changes. A household file goes to
// `openHousehold`, asking nothing, and the shown character stays.
// True when the file's character is shown.
bool OpenCharacterCommand(AppState& app, CharacterView& view, SettingsFile& settings,
                          const HouseholdOpener& openHousehold = {});
// Opens the file of the path as Open does, without the dialog: Open Recent, a file named on the
// command line or dropped on the window. A recent file that is gone is taken off the list with a
// message; any other missing file is named as missing. True when its character is shown.
bool OpenCharacterFileCommand(AppState& app, CharacterView& view, SettingsFile& settings, const std::string& path,
                              const HouseholdOpener& openHousehold = {});

// True while the shown character differs from what was last generated, opened or saved.
bool HasUnsavedChanges(const AppState& app);
// The record as it stands counts as unchanged (a character just generated).
void MarkUnchanged(AppState& app);
// A new character, or none, belongs to no file.
void ForgetCharacterFile(AppState& app);

// Before the shown character is replaced or closed. One from a file with unsaved changes asks
// Save / Discard / Cancel; any other is up to the rules' own question, asked by the function
// given. True when the character may go.
// Whether the shown character may go before a file is opened: the question of the rules' own
// kind for a character that was never saved, none for one whose file holds it.
bool MayOpenOver(AppState& app);

// A character that may go is kept by the state's keeper (the history) first.
bool CharacterMayGo(AppState& app, const std::function<bool()>& rulesQuestion);

inline constexpr const char* OpenOverwriteQuestion =
    "Opening a character will replace the current character.\rContinue?";
// The messages name the file: "Save the changes to Eva.kilnmark?".
std::string SaveChangesQuestion(const std::string& path);
std::string RecentFileGoneMessage(const std::string& path);
std::string MissingFileMessage(const std::string& path);
std::string ReadOnlyFileMessage(const std::string& path);
// The files after the first of a start with several: "Kilnmark opens one character file at a
// time; not opened: b.kilnmark, c.kilnmark".
std::string OnlyOneFileOpensMessage(const std::vector<std::string>& notOpened);

}  // namespace kilnmark
