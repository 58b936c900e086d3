#pragma once
// Prompts for unattended generation: a pick is a uniform roll of the same dice, messages go to
// a tally for the error stream, and a Yes/No question is answered Yes.

#include "message_tally.h"
#include "model/dice.h"
#include "model/prompts.h"

namespace kilnmark {

class DicePrompts : public Prompts {
 public:
  DicePrompts(Dice& dice, MessageTally& messages) : dice_(dice), messages_(messages) {}

  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  bool WarningYesNo(const std::string& text) override;
  bool ConfirmYesNo(const std::string& text) override;
  int Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) override;
  // A batch saves no sheet through a dialog: the command writes its files itself.
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest&) override { return std::nullopt; }

 private:
  void Report(const char* kind, const std::string& text);

  Dice& dice_;
  MessageTally& messages_;
};

}  // namespace kilnmark
