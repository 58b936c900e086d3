#pragma once
// The main window's own rules, kept free of the desktop toolkit: the religion choice, the save
// commands' dialog request and remembered folder, the print scaling, and leaving the program.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generation/app_state.h"
#include "model/options.h"

namespace kilnmark {

// ---- Religion ----

// The question asked before a god changes the alignment; empty when the choice asks nothing
// (a god without an alignment, or the character already has the god's alignment).
std::string ReligionQuestion(Byte god, Byte alignment);

// The religion box's selection (-1: none). Asks the question when the god brings an alignment;
// on acceptance sets Religion and, where the god requires it, Alignment. True when accepted; a
// refused or empty choice leaves the record as it was.
bool ChooseReligion(AppState& app, int selectedGod);

// ---- Save As ----

enum class SheetKind { Text, Html };

// What the save dialog is prepared with.
struct SaveDialogRequest {
  std::string FilterName;             // "Text files"
  std::vector<std::string> Patterns;  // "*.TXT"
  std::string DefaultSuffix;          // "txt", without the dot
  std::string ProposedName;           // Name + ".txt", the name made a safe file name
  std::string StartFolder;            // the remembered folder; empty: the current directory
};

// The proposed file name is the character's name with every character a file name cannot hold,
// or the dialog would read specially, replaced by '_' (/ \ " * ? < > | : and control
// characters), leading dots dropped, and "Unnamed" for a name that leaves nothing.
SaveDialogRequest SaveDialogRequestFor(SheetKind kind, const std::string& name, const SettingsFile& settings);

// The folder part of a path, up to and including its last '/'; empty for a bare file name.
std::string FolderOfPath(const std::string& path);

// The save dialog: the chosen full path, or nothing when the user cancelled.
using ChooseSavePath = std::function<std::optional<std::string>(const SaveDialogRequest&)>;
// Writes the sheet of the kind to the path.
using SheetWriter = std::function<WriteResult(SheetKind kind, const std::string& path)>;

// The Save As > Text and Save As > HTML commands. Refuses while no character is shown; remembers
// the chosen folder once the sheet is written there; a failed write is shown as a warning.
void SaveSheetCommand(AppState& app, SettingsFile& settings, bool characterShown, SheetKind kind,
                      const ChooseSavePath& choosePath, const SheetWriter& writeSheet);

// ---- Print ----

struct PixelSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The image scaled to fit the page with its proportions kept: full page height when the width
// then fits, otherwise full page width. Empty for an empty image.
PixelSize ScaledPrintSize(PixelSize image, PixelSize page);

// ---- Leaving ----

// The close confirmation. On Yes the options are written; when that fails the user is told and
// asked whether to leave without them. True when the program may end.
bool ConfirmCloseCommand(AppState& app, SettingsFile& settings);

inline constexpr const char* NoCharacterToSaveMessage = "But there is no character to save?!";
inline constexpr const char* CloseQuestion = "Are you sure you want to\r\nleave the Kilnmark?";
inline constexpr const char* LeaveWithoutOptionsQuestion =
    "The generation options could not be saved.\rLeave the Kilnmark without saving them?";
inline constexpr const char* EmptyWindowCaption = "Valdrun Character Kilnmark";
inline constexpr const char* NoSkillSelectedText = "Select a skill to view its description.";

}  // namespace kilnmark
