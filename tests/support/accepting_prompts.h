#pragma once
// Prompts that pick the first entry and answer Yes to everything: for tests about what a
// generation produces, not about the questions it asks.

#include <string>
#include <vector>

#include "model/prompts.h"

namespace kilnmark::testing {

class AcceptingPrompts : public Prompts {
 public:
  void Information(const std::string&) override {}
  void Warning(const std::string&) override {}
  bool WarningYesNo(const std::string&) override { return true; }
  bool ConfirmYesNo(const std::string&) override { return true; }
  int Pick(const std::string&, const std::string&, const std::vector<PickerEntry>&) override { return 0; }
  std::optional<std::string> ChooseSavePath(const SaveDialogRequest&) override { return std::nullopt; }
};

}  // namespace kilnmark::testing
