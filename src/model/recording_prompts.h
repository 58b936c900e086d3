#pragma once
// Prompts that pass every question on and, while the roll log records, log it with its answer.

#include "model/prompts.h"
#include "model/roll_log.h"

namespace kilnmark {

class RecordingPrompts : public Prompts {
 public:
  RecordingPrompts(Prompts& answering, RollLog& log) : answering_(answering), log_(log) {}

  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  bool WarningYesNo(const std::string& text) override;
  bool ConfirmYesNo(const std::string& text) override;
  int Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) override;
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest& request) override;
  // The file dialogs and the question before a character goes belong to no step: passed on as asked.
  std::optional<std::string> ChooseOpenPath(const OpenDialogRequest& request) override {
    return answering_.ChooseOpenPath(request);
  }
  SaveChoice SaveDiscardCancel(const std::string& text) override { return answering_.SaveDiscardCancel(text); }

 private:
  // The answer of `ask`, with the log paused while it is asked: dice the answering prompts roll
  // are part of the answer.
  template <typename Ask>
  auto Answer(Ask ask) {
    log_.Pause();
    auto answer = ask();
    log_.Resume();
    return answer;
  }

  Prompts& answering_;
  RollLog& log_;
};

}  // namespace kilnmark
