#pragma once
// The desktop's answers to the rules' questions: message boxes for every question and the one
// picker dialog for every choice.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/prompts.h"

class QWidget;

namespace kilnmark {

class TfrmPicker;

// A message text for a box or a label: each "\r\n" or single "\r" becomes a new line.
QString MessageText(const std::string& text);

// The information box with OK over the parent (none: the active window).
void ShowInformation(QWidget* parent, const std::string& text);

// The save dialog over the parent, prepared with the request: the one chosen file, or nothing
// when the user cancelled.
std::optional<std::string> AskSavePath(QWidget* parent, const SaveDialogRequest& request);

class QtPrompts : public Prompts {
 public:
  // The four kinds of message box, each with its fixed buttons, open over the parent (none: the
  // active window); every pick goes through the picker.
  explicit QtPrompts(TfrmPicker& picker, QWidget* parent = nullptr);

  // The window the boxes open over from now on; the main window, once it exists.
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  bool WarningYesNo(const std::string& text) override;
  bool ConfirmYesNo(const std::string& text) override;
  int Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) override;
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest& request) override;
  std::optional<std::string> ChooseOpenPath(const OpenDialogRequest& request) override;
  SaveChoice SaveDiscardCancel(const std::string& text) override;

 private:
  TfrmPicker& picker_;
  QWidget* parent_;
};

}  // namespace kilnmark
