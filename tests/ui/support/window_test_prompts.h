#pragma once
// Prompts for window tests: every question is recorded with its kind and text and answered from
// a script, so tests drive commands without real message boxes. A Yes/No question without a
// scripted answer is answered No and noted as unexpected; a run of them ends the test program,
// since a rule that asks again after No would otherwise loop for ever.

#include <QtGlobal>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/prompts.h"

namespace kilnmark::testing {

class WindowTestPrompts : public Prompts {
 public:
  struct Asked {
    std::string Kind;  // "information", "warning", "warning yes/no", "confirm yes/no", "pick"
    std::string Text;  // message text, or the picker's title
    bool operator==(const Asked&) const = default;
  };

  // Answers for the coming Yes/No questions, in order.
  void Answer(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }

  std::vector<Asked> asked;
  std::vector<std::string> unexpected;

  void Information(const std::string& text) override { asked.push_back({"information", text}); }
  void Warning(const std::string& text) override { asked.push_back({"warning", text}); }
  bool WarningYesNo(const std::string& text) override { return YesNo("warning yes/no", text); }
  bool ConfirmYesNo(const std::string& text) override { return YesNo("confirm yes/no", text); }
  // Pickers take their first entry.
  int Pick(const std::string& title, const std::string&, const std::vector<PickerEntry>&) override {
    asked.push_back({"pick", title});
    return 0;
  }

  // The save dialog's answer; unset: cancelled. Every request is kept.
  std::function<std::optional<std::string>(const SaveDialogRequest&)> savePath;
  std::vector<SaveDialogRequest> saveRequests;
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest& request) override {
    saveRequests.push_back(request);
    return savePath ? savePath(request) : std::nullopt;
  }

  // Forgets what was asked so far.
  void Forget() {
    asked.clear();
    unexpected.clear();
  }

 private:
  bool YesNo(const char* kind, const std::string& text) {
    asked.push_back({kind, text});
    if (answers_.empty()) {
      unexpected.push_back(text);
      if (unexpected.size() > MaxUnexpected) qFatal("unanswered question asked again and again: %s", text.c_str());
      return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  static constexpr std::size_t MaxUnexpected = 50;
  std::deque<bool> answers_;
};

}  // namespace kilnmark::testing
