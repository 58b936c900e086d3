/*
 * Puts each question to the wrapped prompts and, while the log records, appends it with its
 * answer. A method tests Recording, asks through Answer, which pauses the log meanwhile, and adds
 * the entry after the log has resumed, because AddQuestion drops what comes while paused.
 */
#include "model/recording_prompts.h"

namespace kilnmark {

void RecordingPrompts::Information(const std::string& text) {
  if (!log_.Recording()) return answering_.Information(text);
  Answer([&] {
    answering_.Information(text);
    // Answer keeps the callable's result in a variable, which void cannot fill, so a message
    // returns a dummy 0.
    return 0;
  });
  log_.AddQuestion({QuestionKind::Information, "", text});
}

void RecordingPrompts::Warning(const std::string& text) {
  if (!log_.Recording()) return answering_.Warning(text);
  Answer([&] {
    answering_.Warning(text);
    return 0;
  });
  log_.AddQuestion({QuestionKind::Warning, "", text});
}

bool RecordingPrompts::WarningYesNo(const std::string& text) {
  if (!log_.Recording()) return answering_.WarningYesNo(text);
  const bool yes = Answer([&] { return answering_.WarningYesNo(text); });
  log_.AddQuestion({QuestionKind::WarningYesNo, "", text, {}, yes ? 1 : 0});
  return yes;
}

bool RecordingPrompts::ConfirmYesNo(const std::string& text) {
  if (!log_.Recording()) return answering_.ConfirmYesNo(text);
  const bool yes = Answer([&] { return answering_.ConfirmYesNo(text); });
  log_.AddQuestion({QuestionKind::ConfirmYesNo, "", text, {}, yes ? 1 : 0});
  return yes;
}

int RecordingPrompts::Pick(const std::string& title, const std::string& prompt,
                           const std::vector<PickerEntry>& entries) {
  if (!log_.Recording()) return answering_.Pick(title, prompt, entries);
  const int position = Answer([&] { return answering_.Pick(title, prompt, entries); });
  log_.AddQuestion({QuestionKind::Pick, title, prompt, entries, position});
  return position;
}

std::optional<std::string> RecordingPrompts::ChooseSavePath(const SaveDialogRequest& request) {
  if (!log_.Recording()) return answering_.ChooseSavePath(request);
  std::optional<std::string> path = Answer([&] { return answering_.ChooseSavePath(request); });
  // A cancelled dialog logs 0 with an empty path; the number, not the path, tells it from a chosen
  // one.
  log_.AddQuestion({QuestionKind::SavePath, "", request.ProposedName, {}, path ? 1 : 0, path.value_or("")});
  return path;
}

}  // namespace kilnmark
