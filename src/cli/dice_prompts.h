#pragma once
// Prompts for unattended generation: a pick is the answer given for it ahead or else a uniform
// roll of the same dice, messages go to a tally for the error stream, and a Yes/No question is
// answered as given or else Yes.

#include <optional>
#include <vector>

#include "message_tally.h"
#include "model/character.h"
#include "model/dice.h"
#include "model/prompts.h"

namespace kilnmark {

// Answers given ahead for the questions of an ordinary generation, each where it is offered; a
// question none of them answers is answered as for a random NPC.
struct GivenAnswers {
  // The entry to choose in each list of the place-of-birth picker (OfferedBirthplace::Walk).
  std::vector<Byte> BirthplaceWalk;
  // The career the basic-career picker and its refinements lead to (the trade, the Entertainer
  // type, Gamekeeper or Poacher).
  std::optional<Byte> Career;
  // The answer to a class change's "Would you rather pick one?": pick the basic career, or roll it.
  std::optional<bool> PickClassChangeCareer;
};

class DicePrompts : public Prompts {
 public:
  DicePrompts(Dice& dice, MessageTally& messages, const GivenAnswers* given = nullptr)
      : dice_(dice), messages_(messages), given_(given) {}

  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  bool WarningYesNo(const std::string& text) override;
  bool ConfirmYesNo(const std::string& text) override;
  int Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) override;
  // A batch saves no sheet through a dialog: the command writes its files itself.
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest&) override { return std::nullopt; }

 private:
  void Report(const char* kind, const std::string& text);
  // The code of the entry given for the picker of that title, when one is.
  std::optional<int> GivenEntry(const std::string& title, const std::vector<PickerEntry>& entries) const;
  std::optional<bool> GivenAnswer(const std::string& question) const;

  Dice& dice_;
  MessageTally& messages_;
  const GivenAnswers* given_;
};

}  // namespace kilnmark
