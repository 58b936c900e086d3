/*
 * Answers the rules' questions with no user present. Pick and ConfirmYesNo first ask GivenEntry
 * and GivenAnswer for an answer given ahead; failing that, Pick rolls the dice and ConfirmYesNo
 * says Yes. A question is recognised by its title or wording alone, so these must stay equal to
 * the constants compared here. Messages and answered questions go through Report into the tally.
 */
#include "dice_prompts.h"

#include <algorithm>

#include "careers/career_progression.h"
#include "careers/career_selection.h"
#include "careers/careers.h"
#include "model/codes.h"
#include "origins/homeland.h"

namespace kilnmark {
namespace {

bool IsBasicCareerPicker(const std::string& title) {
  for (Byte careerClass = 0; careerClass < NoCareerClass; ++careerClass)
    if (title == BasicCareerPickerTitle(careerClass)) return true;
  return false;
}

}  // namespace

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
  const bool yes = GivenAnswer(text).value_or(true);
  Report(yes ? "question (answered Yes)" : "question (answered No)", text);
  return yes;
}

// Returns a position in `entries`, not a code. A given answer uses up no dice; a given code
// missing from the list falls through to the roll. With five entries the roll of 1 to 5 becomes
// position 0 to 4.
int DicePrompts::Pick(const std::string& title, const std::string&, const std::vector<PickerEntry>& entries) {
  if (entries.empty()) return 0;
  if (const std::optional<int> code = GivenEntry(title, entries)) {
    const auto given =
        std::find_if(entries.begin(), entries.end(), [&](const PickerEntry& e) { return e.Code == *code; });
    if (given != entries.end()) return static_cast<int>(given - entries.begin());
  }
  return dice_.RollDice(1, static_cast<int>(entries.size())) - 1;
}

std::optional<int> DicePrompts::GivenEntry(const std::string& title, const std::vector<PickerEntry>& entries) const {
  if (given_ == nullptr) return std::nullopt;
  if (title.starts_with(BirthplacePickerTitle)) {
    // Each list holds one entry of the walk.
    for (const PickerEntry& entry : entries)
      if (std::find(given_->BirthplaceWalk.begin(), given_->BirthplaceWalk.end(), entry.Code) !=
          given_->BirthplaceWalk.end())
        return entry.Code;
    return std::nullopt;
  }
  if (!given_->Career) return std::nullopt;
  if (IsBasicCareerPicker(title)) return BasicCareerEntryFor(*given_->Career);
  if (title == ArtisanTradeTitle || title == EntertainerTypeTitle) return *given_->Career;
  return std::nullopt;
}

std::optional<bool> DicePrompts::GivenAnswer(const std::string& question) const {
  if (given_ == nullptr) return std::nullopt;
  // Yes means Gamekeeper, so a given Poacher answers No. Another career gives no answer here, and
  // ConfirmYesNo then says Yes.
  if (question == GamekeeperOrPoacherQuestion && given_->Career &&
      (*given_->Career == CareerGamekeeper || *given_->Career == CareerPoacher))
    return *given_->Career == CareerGamekeeper;
  if (question == RandomBasicCareerQuestion) return given_->PickClassChangeCareer;
  return std::nullopt;
}

}  // namespace kilnmark
