#include "dice_prompts.h"

#include <algorithm>

namespace kilnmark {

void DicePrompts::Report(const char* kind, const std::string& text) {
  std::string line = text;
  std::replace(line.begin(), line.end(), '\r', ' ');
  messages_.Add(std::string(kind) + ": " + line);
}

void DicePrompts::Information(const std::string& text) { Report("note", text); }

void DicePrompts::Warning(const std::string& text) { Report("warning", text); }

bool DicePrompts::WarningYesNo(const std::string& text) {
  Report("warning (answered Yes)", text);
  return true;
}

bool DicePrompts::ConfirmYesNo(const std::string& text) {
  Report("question (answered Yes)", text);
  return true;
}

int DicePrompts::Pick(const std::string&, const std::string&, const std::vector<PickerEntry>& entries) {
  if (entries.empty()) return 0;
  return dice_.RollDice(1, static_cast<int>(entries.size())) - 1;
}

}  // namespace kilnmark
