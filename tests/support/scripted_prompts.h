#pragma once
// Prompts that expect an exact sequence of questions. Each expectation names the kind of box and
// its exact text (and for the picker its title, prompt and, optionally, entries); the scripted
// answer is returned. A question out of order, a different text, a question after the script
// ran out, or expectations left over at destruction are failures, reported to the handler the
// prompts were made with: the same script serves any test framework.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/prompts.h"

namespace kilnmark::testing {

enum class PromptKind { Information, Warning, WarningYesNo, ConfirmYesNo, Pick, SavePath, OpenPath, SaveDiscardCancel };

struct PromptFailure {
  std::string Message;
  // True when the script holds no answer for the question (asked after the script ran out, or a
  // picker without the scripted entry): the rule must not go on with one. A handler that returns
  // gets No, the first entry or a cancelled dialog as the answer.
  bool Unanswered = false;
};

using PromptFailureHandler = std::function<void(const PromptFailure&)>;

class ScriptedPrompts : public Prompts {
 public:
  // Reports to the running GoogleTest test; defined in the GoogleTest support library, so only
  // the programs linking it have this constructor.
  ScriptedPrompts();
  explicit ScriptedPrompts(PromptFailureHandler onFailure);
  ~ScriptedPrompts() override;
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

  ScriptedPrompts& ExpectInformation(std::string text);
  ScriptedPrompts& ExpectWarning(std::string text);
  ScriptedPrompts& ExpectWarningYesNo(std::string text, bool answer);
  ScriptedPrompts& ExpectConfirmYesNo(std::string text, bool answer);
  // Answers with the entry carrying the code.
  ScriptedPrompts& ExpectPickCode(std::string title, std::string prompt, int code,
                                  std::optional<std::vector<PickerEntry>> entries = std::nullopt);
  // Answers with the entry at the position.
  ScriptedPrompts& ExpectPickPosition(std::string title, std::string prompt, int position,
                                      std::optional<std::vector<PickerEntry>> entries = std::nullopt);

  // Answers the save dialog proposing the file name with the path (nothing: cancelled).
  ScriptedPrompts& ExpectSavePath(std::string proposedName, std::optional<std::string> path);

  // Answers the open dialog showing the filter with the path (nothing: cancelled).
  ScriptedPrompts& ExpectOpenPath(std::string filterName, std::optional<std::string> path);
  ScriptedPrompts& ExpectSaveDiscardCancel(std::string text, SaveChoice choice);

  std::size_t Remaining() const { return expected_.size(); }
  // Every picker shown so far, in order, with its entries.
  struct ShownPicker {
    std::string Title;
    std::string Prompt;
    std::vector<PickerEntry> Entries;
  };
  const std::vector<ShownPicker>& ShownPickers() const { return shown_; }
  // Every save dialog request so far, in order.
  const std::vector<SaveDialogRequest>& SaveRequests() const { return saveRequests_; }

  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  bool WarningYesNo(const std::string& text) override;
  bool ConfirmYesNo(const std::string& text) override;
  int Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) override;
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest& request) override;
  std::optional<std::string> ChooseOpenPath(const OpenDialogRequest& request) override;
  SaveChoice SaveDiscardCancel(const std::string& text) override;

 private:
  struct Expectation {
    PromptKind kind;
    std::string text;  // message text, or the picker title
    std::string prompt;
    bool answer = false;
    int code = -1;
    int position = -1;
    std::optional<std::vector<PickerEntry>> entries;
    std::optional<std::string> path;
    SaveChoice choice = SaveChoice::Cancel;
  };
  // The next expectation, checked against the question; nothing when the script ran out.
  std::optional<Expectation> Next(PromptKind kind, const std::string& text);
  void CheckEntries(const std::vector<PickerEntry>& expected, const std::string& title,
                    const std::vector<PickerEntry>& shown);
  void Fail(std::string message, bool unanswered = false);

  PromptFailureHandler onFailure_;
  std::deque<Expectation> expected_;
  std::vector<ShownPicker> shown_;
  std::vector<SaveDialogRequest> saveRequests_;
};

}  // namespace kilnmark::testing
