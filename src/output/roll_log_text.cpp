#include "output/roll_log_text.h"

#include <string_view>

namespace kilnmark {
namespace {

constexpr std::string_view EntryIndent = "  ";
constexpr std::string_view DetailIndent = "    ";

// A message's own line breaks ("\r") continue the entry on indented lines.
void AppendMessage(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '\r') {
      out += '\n';
      out += DetailIndent;
    } else {
      out += c;
    }
  }
}

void AppendRoll(std::string& out, const DiceRoll& roll) {
  out += EntryIndent;
  out += std::to_string(roll.Count) + "D" + std::to_string(roll.Sides) + ": ";
  for (std::size_t i = 0; i < roll.Faces.size(); ++i) {
    if (i > 0) out += " + ";
    out += std::to_string(roll.Faces[i]);
  }
  if (roll.Faces.size() > 1) out += " = " + std::to_string(roll.Total);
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
      out += " -> ";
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

void AppendChange(std::string& out, const FieldChange& change) {
  out += EntryIndent;
  out += change.Field;
  out += ": ";
  AppendMessage(out, change.Before);
  out += " -> ";
  AppendMessage(out, change.After);
  out += '\n';
}

}  // namespace

std::string RollLogText(const RollLog& log) {
  std::string out;
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    out += "Step " + std::to_string(step + 1) + ": ";
    out += log.StepName(step);
    out += '\n';
    for (const RollLogEntry entry : log.StepEntries(step)) {
      switch (entry.Kind) {
        case RollEntryKind::Roll: AppendRoll(out, log.RollOf(entry)); break;
        case RollEntryKind::Question: AppendQuestion(out, log.QuestionOf(entry)); break;
        case RollEntryKind::Change: AppendChange(out, log.ChangeOf(entry)); break;
      }
    }
    out += '\n';
  }
  return out;
}

}  // namespace kilnmark
