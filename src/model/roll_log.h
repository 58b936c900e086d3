#pragma once
// The roll log: how each value of a character came about, step by step. A step is one step of
// the generation or one later command; it holds what the user chose for it (the mode and options
// of a generation, the ticked advances, the chosen exit ...), then, in order, every dice roll with
// its faces and what the rules made of it, every question with the entries offered and the answer,
// and every field of the record it changed with its text before and after. The inputs, faces and
// answers are enough to make the character again.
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

#include "model/dice.h"
#include "model/flat_list.h"
#include "model/prompts.h"

namespace kilnmark {

enum class RollEntryKind : std::uint8_t { Roll, Question, Change };

// The kinds of question, one for each call of Prompts.
enum class QuestionKind : std::uint8_t { Information, Warning, WarningYesNo, ConfirmYesNo, Pick, SavePath };

// One call of RollDice: the count of dice, their sides, each face in the order rolled, and the
// sum; then what the rules made of it, which a log written before rolls were described lacks.
struct DiceRoll {
  int Count = 0;
  int Sides = 0;
  std::span<const int> Faces;
  int Total = 0;
  std::string_view For;  // what the roll decides: "WS", "Height", "Sibling 2 sex"
  int Add = 0;  // a number added to the dice: 20 in 2D10 + 20
  std::string_view Gives;  // what came of it where that is more than the number: "5' 10\"", "Seer"
  bool Again = false;  // it did not count and was rolled again (a row taken already)

  // The number the roll came to.
  int Value() const { return Add + Total; }
};

// What the user chose for a command, or a generation's mode and options: its name ("Exit",
// "Ticked", "RandomBirth"), a code a replay reads and the text a reader does.
struct CommandInput {
  std::string_view Name;
  int Code = 0;
  std::string_view Text;
  bool operator==(const CommandInput&) const = default;
};

// Where a log stops explaining its character: from the step (counted from 1) on, replaying the
// log's changes does not give the record's values, and the first difference in words.
struct RollLogMismatch {
  std::size_t Step = 0;
  std::string Difference;
  bool operator==(const RollLogMismatch&) const = default;
};

// One question and its answer. Answer: 1 for Yes and 0 for No; the position of the picked entry;
// 1 when a save path was chosen and 0 when the dialog was cancelled; 0 for a message.
struct LoggedQuestion {
  QuestionKind Kind = QuestionKind::Information;
  std::string Title;  // the picker's title; empty for the other kinds
  std::string Text;  // the message, the picker's prompt, or the file name the save dialog proposed
  std::vector<PickerEntry> Entries;  // the picker's entries
  int Answer = 0;
  std::string Path;  // the chosen save path
  // True when it is the question of this kind, title, text and entries, whatever its answer.
  bool Asks(QuestionKind kind, std::string_view title, std::string_view text,
            const std::vector<PickerEntry>& entries) const;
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
  // Inline: a writer of the whole log calls these once for each entry.
  DiceRoll RollOf(RollLogEntry entry) const {
    const RollRecord& roll = rolls_[entry.Index];
    return {roll.count,
            roll.sides,
            std::span<const int>(faces_).subspan(roll.firstFace, static_cast<std::size_t>(roll.count)),
            roll.total,
            roll.lastingFor.data() != nullptr ? roll.lastingFor : TextOf(roll.forText),
            roll.add,
            TextOf(roll.gives),
            roll.again};
  }
  // Whether a step's name, a roll's For or a change's field is a text that lives as long as the
  // program (a literal, a table's text), which a writer may know again by where it is.
  bool StepNameLasting(std::size_t step) const { return steps_[step].lastingName.data() != nullptr; }
  bool ForLasting(RollLogEntry entry) const { return rolls_[entry.Index].lastingFor.data() != nullptr; }
  bool FieldLasting(RollLogEntry entry) const { return changes_[entry.Index].lastingField.data() != nullptr; }
  // Every text the log holds a copy of, one after another: the views it hands out of them lie
  // inside.
  std::string_view Texts() const { return text_.view(); }
  // What the user chose for the step, in the order given.
  std::size_t InputCount(std::size_t step) const {
    const std::size_t end = step + 1 < steps_.size() ? steps_[step + 1].firstInput : inputs_.size();
    return end - steps_[step].firstInput;
  }
  CommandInput InputOf(std::size_t step, std::size_t index) const;
  const LoggedQuestion& QuestionOf(RollLogEntry entry) const { return questions_[entry.Index]; }
  FieldChange ChangeOf(RollLogEntry entry) const {
    const ChangeRecord& change = changes_[entry.Index];
    const std::string_view field = change.lastingField.data() != nullptr ? change.lastingField : TextOf(change.field);
    return {field, TextOf(change.before), TextOf(change.after)};
  }

  // The change the last step holds when it is named so and holds that one change and nothing
  // else; none otherwise.
  std::optional<FieldChange> LastStepLoneChange(std::string_view stepName) const;

  // The log's own mark that it does not explain its character; once marked, a log stays marked.
  const std::optional<RollLogMismatch>& Mismatch() const { return mismatch_; }
  void MarkMismatch(RollLogMismatch mismatch) {
    if (!mismatch_) mismatch_ = std::move(mismatch);
  }

  // The rerolls the character has come through, oldest first, each as the names of the parts it
  // rolled afresh ("Family", "Name"). They are no steps: the steps are those of the generation the
  // character now comes from, as a fresh generation logs them.
  const std::vector<std::vector<std::string>>& Rerolls() const { return rerolls_; }
  void AddReroll(std::vector<std::string> parts) { rerolls_.push_back(std::move(parts)); }

  // Steps, inputs, rolls, questions and changes in the same order with the same contents, and the
  // same mark and rerolls.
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

  // A roll of `count` dice of the given sides while recording: then each face with AddFace in
  // the order rolled, and their sum with EndRoll. Inline, as the dice call these for every roll.
  void StartRoll(int sides, int count) {
    AddEntry(RollEntryKind::Roll, rolls_.size());
    describable_ = static_cast<std::uint32_t>(rolls_.size());
    rolls_.push_back({count, sides, 0, static_cast<std::uint32_t>(faces_.size())});
  }
  void AddFace(int face) { faces_.push_back(face); }
  void EndRoll(int total) { rolls_.back().total = total; }
  // A whole roll, faces given; the count is the number of faces.
  void AddRoll(int sides, std::span<const int> faces, int total);
  // A call of RollDice that recorded nothing (no dice): nothing is left to describe.
  void NothingRolled() { describable_ = NoRoll; }

  // Describes the roll just recorded while it is the open step's last entry; a call after
  // anything else (a roll of no dice, a question, a roll made while paused) describes nothing.
  // `lastingWhat` lives as long as the program (a literal, a table's text); under a subject it is
  // written after it ("Sibling 2" and "Sex" read "Sibling 2 sex").
  RollLog& For(std::string_view lastingWhat) {
    if (describable_ == NoRoll || !Recording()) return *this;
    if (!subject_.empty()) return ForSubject(lastingWhat);
    rolls_[describable_].lastingFor = lastingWhat;
    return *this;
  }
  RollLog& Add(int number) {
    if (describable_ != NoRoll && Recording()) rolls_[describable_].add = number;
    return *this;
  }
  RollLog& Gives(std::string_view text);
  // The same put together from pieces, texts and whole numbers ("175lbs", " - ", 3), written one
  // after another straight into the log: a description costs no text of its own.
  template <typename... Pieces>
  RollLog& GivesJoined(const Pieces&... pieces) {
    if (describable_ == NoRoll || !Recording()) return *this;
    const auto start = static_cast<std::uint32_t>(text_.size());
    (AppendPiece(pieces), ...);
    rolls_[describable_].gives = {start, static_cast<std::uint32_t>(text_.size() - start)};
    return *this;
  }
  RollLog& Again();
  // The same in one go, with every text copied (a log read from a file).
  void DescribeRoll(std::string_view what, int add, std::string_view gives, bool again);

  // What the rolls after it are for, until cleared: "Mother", or with a number above 0 after it,
  // "Sibling 2".
  void SetSubject(std::string_view subject, int number = 0);
  void ClearSubject() { subject_.clear(); }

  // What the user chose for the open step; while recording only.
  void AddInput(std::string_view name, int code, std::string_view text);

  void AddQuestion(LoggedQuestion question);
  void AddChange(std::string_view field, std::string_view before, std::string_view after);
  // The same for a field whose name lives as long as the program (a literal, a table's text),
  // which the log refers to rather than copies, with the texts written by the functions given,
  // each appending to the text it is passed (with += of a text or a character); a text left
  // empty reads "(none)". Nothing is written while not recording.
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
    if (!steps_.empty() || openDepth_ != 0 || pauseDepth_ != 0 || mismatch_ || !rerolls_.empty()) ClearAll();
  }

 private:
  struct TextRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  static constexpr std::uint32_t NoRoll = UINT32_MAX;

  struct StepRecord {
    std::string_view lastingName;  // the name when it lives on outside the log, `name` otherwise
    TextRef name;
    std::uint32_t firstEntry = 0;
    std::uint32_t firstInput = 0;
    std::uint32_t firstText = 0;  // everything the step writes into the texts comes after this
  };
  struct RollRecord {
    int count = 0;
    int sides = 0;
    int total = 0;
    std::uint32_t firstFace = 0;
    int add = 0;
    bool again = false;
    std::string_view lastingFor;  // what the roll decides when that lives on outside the log
    TextRef forText, gives;  // `forText` otherwise
  };
  struct InputRecord {
    TextRef name;
    int code = 0;
    TextRef text;
  };
  struct ChangeRecord {
    std::string_view lastingField;  // the field's name when it lives on outside the log
    TextRef field, before, after;  // `field` otherwise
  };

  RollLog& ForSubject(std::string_view lastingWhat);
  void AppendPiece(std::string_view text) { text_ += text; }
  void AppendPiece(int number);
  // Every reference points inside the texts: no bounds to check.
  std::string_view TextOf(TextRef ref) const { return {text_.data() + ref.offset, ref.length}; }
  void ClearAll();
  void AddStep(std::string_view lastingName, TextRef name, std::uint32_t firstText);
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
    describable_ = NoRoll;
  }

  FlatList<StepRecord> steps_;
  FlatList<RollLogEntry> entries_;
  FlatList<RollRecord> rolls_;
  FlatList<int> faces_;
  std::vector<LoggedQuestion> questions_;
  FlatList<ChangeRecord> changes_;
  FlatList<InputRecord> inputs_;
  FlatList<char> text_;  // step names, inputs, roll descriptions and change texts, one after another
  std::string subject_;
  std::optional<RollLogMismatch> mismatch_;
  std::vector<std::vector<std::string>> rerolls_;
  std::uint32_t describable_ = NoRoll;  // the roll a description goes to
  int openDepth_ = 0;
  int pauseDepth_ = 0;
};

// A subject for the rolls made while it lives ("Sibling 2"), while the dice's log records.
class RollSubject {
 public:
  RollSubject(Dice& dice, std::string_view subject, int number = 0);
  ~RollSubject() {
    if (log_ != nullptr) log_->ClearSubject();
  }
  RollSubject(const RollSubject&) = delete;
  RollSubject& operator=(const RollSubject&) = delete;

 private:
  RollLog* log_;
};

}  // namespace kilnmark
