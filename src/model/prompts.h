#pragma once
// Every question the rules ask the user goes through Prompts, so tests can script the answers.
// Texts use "\r" for a line break inside a message.

#include <optional>
#include <string>
#include <vector>

namespace kilnmark {

// What the save dialog is prepared with.
struct SaveDialogRequest {
  std::string FilterName;  // "Text files"
  std::vector<std::string> Patterns;  // "*.TXT"
  std::string DefaultSuffix;  // "txt", without the dot
  std::string ProposedName;  // Name + ".txt", the name made a safe file name
  std::string StartFolder;  // the remembered folder; empty: the current directory
};

// What the open dialog is prepared with.
struct OpenDialogRequest {
  std::string FilterName;  // "Kilnmark characters"
  std::vector<std::string> Patterns;  // "*.kilnmark"
  std::string StartFolder;  // the remembered folder; empty: the current directory
};

// The answer to "save the changes first?".
enum class SaveChoice { Save, Discard, Cancel };

struct PickerEntry {
  std::string Text;
  int Code = -1;  // -1: an entry without a code
};

class Prompts {
 public:
  virtual ~Prompts() = default;

  // Information box with OK.
  virtual void Information(const std::string& text) = 0;
  // Warning box with OK.
  virtual void Warning(const std::string& text) = 0;
  // Warning box with Yes and No; true for Yes.
  virtual bool WarningYesNo(const std::string& text) = 0;
  // Confirmation box with Yes and No; true for Yes.
  virtual bool ConfirmYesNo(const std::string& text) = 0;
  // The picker: returns the position of the chosen entry; always a valid position for a non-empty list.
  virtual int Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) = 0;
  // The save dialog: the chosen full path, or nothing when the user cancelled.
  virtual std::optional<std::string> ChooseSavePath(const SaveDialogRequest& request) = 0;
  // The open dialog: the chosen full path, or nothing when the user cancelled. Prompts that
  // cannot show one (batch runs) cancel.
  virtual std::optional<std::string> ChooseOpenPath(const OpenDialogRequest& /*request*/) { return std::nullopt; }
  // Question box with Save, Discard and Cancel. Prompts that cannot ask cancel, which keeps
  // the character and its changes.
  virtual SaveChoice SaveDiscardCancel(const std::string& /*text*/) { return SaveChoice::Cancel; }
};

// Position of the first entry carrying the code, or -1.
int FindEntryByCode(const std::vector<PickerEntry>& entries, int code);

}  // namespace kilnmark
