#include "output/roll_log_text.h"

#include <string_view>
#include <vector>

#include "model/household.h"
#include "model/roll_log_steps.h"
#include "output/display.h"
#include "output/record_changes.h"

namespace kilnmark {
namespace {

constexpr std::string_view EntryIndent = "  ";
constexpr std::string_view DetailIndent = "    ";
constexpr std::string_view Arrow = " -> ";

// A message's own line breaks ("\r") continue the entry on indented lines; an empty line stays
// empty.
void AppendMessage(std::string& out, std::string_view text) {
  bool lineStart = false;
  for (const char c : text) {
    if (c == '\r') {
      out += '\n';
      lineStart = true;
      continue;
    }
    if (lineStart) out += DetailIndent;
    lineStart = false;
    out += c;
  }
}

// What a roll came to as a change of its step would show it.
std::string Outcome(const DiceRoll& roll) {
  return roll.Gives.empty() ? std::to_string(roll.Value()) : std::string(roll.Gives);
}

// "WS: 20 + 2D10 (1 + 7) = 28", "Height: 1D10 = 10 -> 6' 2\"", "Fate points: 1D3 - 1 = 0 -> 1".
void AppendRoll(std::string& out, const DiceRoll& roll) {
  out += EntryIndent;
  if (!roll.For.empty()) {
    out += roll.For;
    out += ": ";
  }
  if (roll.Add > 0) out += std::to_string(roll.Add) + " + ";
  out += std::to_string(roll.Count) + "D" + std::to_string(roll.Sides);
  if (roll.Faces.size() > 1) {
    out += " (";
    for (std::size_t i = 0; i < roll.Faces.size(); ++i) {
      if (i > 0) out += " + ";
      out += std::to_string(roll.Faces[i]);
    }
    out += ')';
  }
  if (roll.Add < 0) out += " - " + std::to_string(-roll.Add);
  out += " = " + std::to_string(roll.Value());
  if (!roll.Gives.empty()) {
    out += Arrow;
    AppendMessage(out, roll.Gives);
  }
  if (roll.Again) out += " (rolled again)";
  out += '\n';
}

std::string_view YesNo(int answer) { return answer != 0 ? "Yes" : "No"; }

void AppendQuestion(std::string& out, const LoggedQuestion& question) {
  out += EntryIndent;
  switch (question.Kind) {
    case QuestionKind::Information:
    case QuestionKind::Warning:
      out += question.Kind == QuestionKind::Information ? "Information: " : "Warning: ";
      AppendMessage(out, question.Text);
      out += '\n';
      return;
    case QuestionKind::WarningYesNo:
    case QuestionKind::ConfirmYesNo:
      out += question.Kind == QuestionKind::WarningYesNo ? "Warning, Yes or No: " : "Question, Yes or No: ";
      AppendMessage(out, question.Text);
      out += Arrow;
      out += YesNo(question.Answer);
      out += '\n';
      return;
    case QuestionKind::Pick: {
      out += "Picker \"" + question.Title + "\": ";
      AppendMessage(out, question.Text);
      out += '\n';
      for (std::size_t i = 0; i < question.Entries.size(); ++i) {
        out += DetailIndent;
        out += std::to_string(i + 1) + ". " + question.Entries[i].Text + '\n';
      }
      out += DetailIndent;
      out += "Chosen: ";
      const auto chosen = static_cast<std::size_t>(question.Answer);
      if (question.Answer >= 0 && chosen < question.Entries.size())
        out += std::to_string(chosen + 1) + ". " + question.Entries[chosen].Text;
      out += '\n';
      return;
    }
    case QuestionKind::SavePath:
      out += "Save dialog for \"" + question.Text + "\": ";
      out += question.Answer != 0 ? question.Path : std::string("cancelled");
      out += '\n';
      return;
  }
}

// Whether what a roll came to tells the value: it is the value, or begins with it and goes on to
// say more ("Rogue (of Warrior, Rogue)", "17th Vorhexen, Mondstille coming first").
bool Tells(std::string_view outcome, std::string_view value) {
  if (!outcome.starts_with(value)) return false;
  const std::string_view more = outcome.substr(value.size());
  return more.empty() || more.starts_with(", ") || more.starts_with(" (");
}

// A value, in quotes when it holds the arrow that stands between the values of a change.
void AppendValue(std::string& out, std::string_view value, bool quoted) {
  if (quoted) out += '"';
  AppendMessage(out, value);
  if (quoted) out += '"';
}

// The changes of a log, each under its field's label: only the new value for a field the log
// sets for the first time, and nothing for a value a roll of the step told already.
class ChangeText {
 public:
  ChangeText() : set_(LoggedFields().size(), false) {}

  void StartStep() { told_.clear(); }
  void Rolled(const DiceRoll& roll) {
    if (!roll.For.empty()) told_.push_back({roll.For, Outcome(roll)});
  }

  void Append(std::string& out, const FieldChange& change) {
    const std::optional<std::size_t> field = LoggedFieldIndex(change.Field);
    const std::string_view label = field ? std::string_view(LoggedFields()[*field].Label) : change.Field;
    const bool first = field && !set_[*field];
    if (field) set_[*field] = true;
    for (const auto& [what, outcome] : told_)
      if (what == label && Tells(outcome, change.After)) return;
    out += EntryIndent;
    out += label;
    out += ": ";
    const bool quoted =
        change.Before.find(Arrow) != std::string_view::npos || change.After.find(Arrow) != std::string_view::npos;
    if (!first) {
      AppendValue(out, change.Before, quoted);
      out += Arrow;
    }
    AppendValue(out, change.After, quoted);
    out += '\n';
  }

 private:
  std::vector<bool> set_;  // by LoggedFields: set by a change before
  std::vector<std::pair<std::string_view, std::string>> told_;  // the step's rolls: what, and what came of it
};

void AppendInputs(std::string& out, const RollLog& log, std::size_t step) {
  for (std::size_t i = 0; i < log.InputCount(step); ++i) {
    const CommandInput input = log.InputOf(step, i);
    out += EntryIndent;
    out += InputLabel(input.Name);
    out += ": ";
    AppendMessage(out, input.Text.empty() ? std::string_view("nothing") : input.Text);
    // A household member's relative is given with its age, kept in the code: 0 a dead parent.
    if (const std::optional<HouseholdRelation> relation = RelationNamed(input.Name);
        relation && *relation != HouseholdRelation::Self)
      out += input.Code == 0 ? std::string(", dead") : ", age " + std::to_string(input.Code);
    out += '\n';
  }
}

}  // namespace

std::string RollLogText(const RollLog& log) {
  std::string out;
  ChangeText changes;
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    const auto entries = log.StepEntries(step);
    if (entries.empty() && log.InputCount(step) == 0) continue;
    out += "Step " + std::to_string(step + 1) + ": ";
    out += LoggedStepLabel(log.StepName(step));
    out += '\n';
    AppendInputs(out, log, step);
    changes.StartStep();
    for (const RollLogEntry entry : entries) {
      switch (entry.Kind) {
        case RollEntryKind::Roll: {
          const DiceRoll roll = log.RollOf(entry);
          AppendRoll(out, roll);
          changes.Rolled(roll);
          break;
        }
        case RollEntryKind::Question: AppendQuestion(out, log.QuestionOf(entry)); break;
        case RollEntryKind::Change: changes.Append(out, log.ChangeOf(entry)); break;
      }
    }
    out += '\n';
  }
  return out;
}

std::string RollLogDocument(const TCharacter& character, const RollLog* log) {
  std::string out = TitleLine(character) + "\n\n";
  if (log == nullptr || log->Empty()) return out + NoRollLogText + "\n";
  if (const std::optional<RollLogMismatch>& mismatch = log->Mismatch()) {
    out += RollLogMismatchText + std::to_string(mismatch->Step) + ": ";
    AppendMessage(out, mismatch->Difference);
    out += "\n\n";
  }
  // The rerolls are no steps: they are said before them, oldest first.
  for (const std::vector<std::string>& parts : log->Rerolls()) {
    out += RerolledText;
    for (std::size_t part = 0; part < parts.size(); ++part) out += (part == 0 ? "" : ", ") + parts[part];
    out += '\n';
  }
  if (!log->Rerolls().empty()) out += '\n';
  return out + RollLogText(*log);
}

}  // namespace kilnmark
