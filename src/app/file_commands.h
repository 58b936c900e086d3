#pragma once
// The commands that write files: Save As > Text, HTML and PDF, and leaving the program, which
// writes the generation options.

#include <functional>
#include <string>

#include "model/app_state.h"
#include "model/options.h"
#include "model/prompts.h"
#include "output/output_formats.h"

namespace kilnmark {

// A format the window's Save As offers (output_formats.h); naming any other does not compile.
class SaveAsFormat {
 public:
  consteval SaveAsFormat(OutputFormat format) : format_(format) {
    if (!IsOffered(format, InSaveAs)) throw "the window's Save As does not offer this format";
  }
  constexpr OutputFormat Format() const { return format_; }

 private:
  OutputFormat format_;
};

// One of them that the core writes itself. PDF is not: the paper side typesets it and passes
// its writer.
class CoreSaveAsFormat : public SaveAsFormat {
 public:
  consteval CoreSaveAsFormat(OutputFormat format) : SaveAsFormat(format) {
    if (FormatRow(format).Side != WrittenBy::Core) throw "the core has no writer for this format";
  }
};

// Writes the character's sheet to the path; "Unable to write to <path>" when it cannot.
using SheetWriter = std::function<WriteResult(const TCharacter& character, const std::string& path)>;

// The proposed file name is the character's name with every character a file name cannot hold,
// or the dialog would read specially, replaced by '_' (/ \ " * ? < > | : and control
// characters), leading dots dropped, and "Unnamed" for a name that leaves nothing.
SaveDialogRequest SaveDialogRequestFor(SaveAsFormat format, const std::string& name, const SettingsFile& settings);

// The folder part of a path, up to and including its last '/'; empty for a bare file name.
std::string FolderOfPath(const std::string& path);

// Writes with `write` to a path asked for with the request: refuses while no character is shown,
// remembers the chosen folder once the file is written there, and shows a failed write as a
// warning. True when the file was written.
bool SaveThroughDialog(AppState& app, SettingsFile& settings, const SaveDialogRequest& request,
                       const std::function<WriteResult(const std::string& path)>& write);
// The same for a file that is not the shown character's (a character of the history).
bool WriteToChosenPath(AppState& app, SettingsFile& settings, const SaveDialogRequest& request,
                       const std::function<WriteResult(const std::string& path)>& write);

// The Save As commands for sheets. Refuses while no character is shown; asks for the path; writes
// with `write`; remembers the chosen folder once the sheet is written there; a failed write is
// shown as a warning.
void SaveSheetCommand(AppState& app, SettingsFile& settings, SaveAsFormat format, const SheetWriter& write);
// The same with the format's own writer from the list (Save As > Text and Save As > HTML), given
// the character's roll log for a format that holds one.
void SaveSheetCommand(AppState& app, SettingsFile& settings, CoreSaveAsFormat format);

// The roll log window's Save: the readable log as a UTF-8 text file, as Save As > Text does with
// the sheet; the proposed name is the sheet's with " rolls" before the extension ("Eva rolls.txt").
void SaveRollLogCommand(AppState& app, SettingsFile& settings);

// The close confirmation. On Yes the options are written; when that fails the user is told and
// asked whether to leave without them. True when the program may end.
bool ConfirmCloseCommand(AppState& app, SettingsFile& settings);

inline constexpr const char* NoCharacterToSaveMessage = "But there is no character to save?!";
inline constexpr const char* CloseQuestion = "Are you sure you want to\r\nleave the Kilnmark?";
inline constexpr const char* LeaveWithoutOptionsQuestion =
    "The generation options could not be saved.\rLeave the Kilnmark without saving them?";

}  // namespace kilnmark
