#pragma once
// The roll log: how each value of a character came about, step by step. A step is one step of
// the generation or one later command; it holds, in order, every dice roll with its faces, every
// question with the entries offered and the answer, and every field of the record it changed
// with its text before and after. The faces and answers are enough to make the character again.
//
// The log keeps its contents in a few flat arrays, so that recording a generation into a log
// that is cleared and used again allocates nothing once it has grown; the views it hands out
// stay valid until the log next changes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/prompts.h"

namespace kilnmark {

enum class RollEntryKind : std::uint8_t { Roll, Question, Change };

// The kinds of question, one for each call of Prompts.
enum class QuestionKind : std::uint8_t { Information, Warning, WarningYesNo, ConfirmYesNo, Pick, SavePath };

// One call of RollDice: the count of dice, their sides, each face in the order rolled, and the sum.
struct DiceRoll {
  int Count = 0;
  int Sides = 0;
  std::span<const int> Faces;
  int Total = 0;
};

// One question and its answer. Answer: 1 for Yes and 0 for No; the position of the picked entry;
// 1 when a save path was chosen and 0 when the dialog was cancelled; 0 for a message.
struct LoggedQuestion {
  QuestionKind Kind = QuestionKind::Information;
  std::string Title;  // the picker's title; empty for the other kinds
  std::string Text;   // the message, the picker's prompt, or the file name the save dialog proposed
  std::vector<PickerEntry> Entries;  // the picker's entries
  int Answer = 0;
  std::string Path;  // the chosen save path
  bool operator==(const LoggedQuestion& other) const;
};

// One field of the record the step changed, as display texts.
struct FieldChange {
  std::string_view Field;
  std::string_view Before;
  std::string_view After;
  bool operator==(const FieldChange&) const = default;
};

struct RollLogEntry {
  RollEntryKind Kind = RollEntryKind::Roll;
  std::uint32_t Index = 0;  // into the log's rolls, questions or changes
};

class RollLog {
 public:
  // How a change shows an empty value.
  static constexpr std::string_view NoneText = "(none)";

  // Reading.
  std::size_t StepCount() const { return steps_.size(); }
  bool Empty() const { return steps_.empty(); }
  std::string_view StepName(std::size_t step) const {
    return steps_[step].lastingName.data() != nullptr ? steps_[step].lastingName : TextOf(steps_[step].name);
  }
  // A step's entries run up to the next step's: entries are added only while a step is open.
  std::span<const RollLogEntry> StepEntries(std::size_t step) const {
    const std::size_t end = step + 1 < steps_.size() ? steps_[step + 1].firstEntry : entries_.size();
    return std::span<const RollLogEntry>(entries_).subspan(steps_[step].firstEntry, end - steps_[step].firstEntry);
  }
  DiceRoll RollOf(RollLogEntry entry) const;
  const LoggedQuestion& QuestionOf(RollLogEntry entry) const { return questions_[entry.Index]; }
  FieldChange ChangeOf(RollLogEntry entry) const;

  // The change the last step holds when it is named so and holds that one change and nothing
  // else; none otherwise.
  std::optional<FieldChange> LastStepLoneChange(std::string_view stepName) const;

  // Steps, rolls, questions and changes in the same order with the same contents.
  bool operator==(const RollLog& other) const;

  // Writing. A step opened while one is open belongs to the open one: its entries go there, and
  // only the outermost EndStep closes it. Entries are added to the open step; without one, or
  // while paused, nothing is added.
  void BeginStep(std::string_view name);
  // The same for a name that lives as long as the program (a literal): the log refers to it.
  void BeginLastingStep(std::string_view lastingName);
  void EndStep();
  bool StepOpen() const { return openDepth_ > 0; }
  // Takes the last step away with all it holds; for a closed step only.
  void DropLastStep();
  // True when an entry added now would be kept.
  bool Recording() const { return openDepth_ > 0 && pauseDepth_ == 0; }

  // A roll of `count` dice of the given sides while recording: the room for its faces, to be
  // written in the order rolled, and then their sum with EndRoll.
  std::span<int> StartRoll(int sides, int count);
  void EndRoll(int total) { rolls_.back().total = total; }
  // A whole roll, faces given; the count is the number of faces.
  void AddRoll(int sides, std::span<const int> faces, int total);
  void AddQuestion(LoggedQuestion question);
  void AddChange(std::string_view field, std::string_view before, std::string_view after);
  // The same for a field whose name lives as long as the program (a literal, a table's text),
  // which the log refers to rather than copies, with the texts written by the functions given,
  // each appending to the string it is passed; a text left empty reads "(none)". Nothing is
  // written while not recording.
  template <typename WriteBefore, typename WriteAfter>
  void AddChangeWritten(std::string_view lastingField, WriteBefore writeBefore, WriteAfter writeAfter) {
    if (!Recording()) return;
    AddEntry(RollEntryKind::Change, changes_.size());
    const TextRef before = AddWritten(writeBefore);
    const TextRef after = AddWritten(writeAfter);
    changes_.push_back({lastingField, {}, before, after});
  }

  // While paused nothing is recorded: the dice rolled inside a question (the command line's picks
  // are rolled) belong to its answer, not to the rules.
  void Pause() { ++pauseDepth_; }
  void Resume() { --pauseDepth_; }

  // Empties the log and closes any open step; the room it had grown stays for the next use.
  // An empty log, as it stays while the log is off, is left alone at the cost of one test.
  void Clear() {
    if (!steps_.empty() || openDepth_ != 0 || pauseDepth_ != 0) ClearAll();
  }

 private:
  struct TextRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  struct StepRecord {
    std::string_view lastingName;  // the name when it lives on outside the log, `name` otherwise
    TextRef name;
    std::uint32_t firstEntry = 0;
  };
  struct RollRecord {
    int count = 0;
    int sides = 0;
    int total = 0;
    std::uint32_t firstFace = 0;
  };
  struct ChangeRecord {
    std::string_view lastingField;  // the field's name when it lives on outside the log
    TextRef field, before, after;   // `field` otherwise
  };

  std::string_view TextOf(TextRef ref) const { return std::string_view(text_).substr(ref.offset, ref.length); }
  void ClearAll();
  TextRef AddText(std::string_view text);
  template <typename Write>
  TextRef AddWritten(Write write) {
    const std::size_t start = text_.size();
    write(text_);
    if (text_.size() == start) text_ += NoneText;
    return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(text_.size() - start)};
  }
  void AddEntry(RollEntryKind kind, std::size_t index) {
    entries_.push_back({kind, static_cast<std::uint32_t>(index)});
  }

  std::vector<StepRecord> steps_;
  std::vector<RollLogEntry> entries_;
  std::vector<RollRecord> rolls_;
  std::vector<int> faces_;
  std::vector<LoggedQuestion> questions_;
  std::vector<ChangeRecord> changes_;
  std::string text_;  // step names and change texts, one after another
  int openDepth_ = 0;
  int pauseDepth_ = 0;
};

}  // namespace kilnmark
