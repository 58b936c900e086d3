/*
 * Appends steps, entries, rolls, questions, changes and inputs to separate arrays, runs most of
 * their texts together in one buffer and reads them back by offset. A step stores only where its
 * entries, inputs and texts begin, so it ends where the next one begins or the array stops. Each
 * new entry makes describable_ forget the previous roll, and a new roll then sets it to itself,
 * which is how the description calls find their target. Dropping and reading steps both depend on
 * this order of appending.
 */
#include "model/roll_log.h"

#include <algorithm>

#include "model/decimal.h"

namespace kilnmark {

bool LoggedQuestion::Asks(QuestionKind kind, std::string_view title, std::string_view text,
                          const std::vector<PickerEntry>& entries) const {
  // Entries count as the same by text and code, position by position; lists of different length
  // never match.
  const auto sameEntry = [](const PickerEntry& a, const PickerEntry& b) {
    return a.Text == b.Text && a.Code == b.Code;
  };
  return Kind == kind && Title == title && Text == text && std::ranges::equal(Entries, entries, sameEntry);
}

bool LoggedQuestion::operator==(const LoggedQuestion& other) const {
  return Asks(other.Kind, other.Title, other.Text, other.Entries) && Answer == other.Answer && Path == other.Path;
}

CommandInput RollLog::InputOf(std::size_t step, std::size_t index) const {
  const InputRecord& input = inputs_[steps_[step].firstInput + index];
  return {TextOf(input.name), input.code, TextOf(input.text)};
}

std::optional<FieldChange> RollLog::LastStepLoneChange(std::string_view stepName) const {
  // The test for an empty log comes first, as size() - 1 would wrap around without a step.
  if (steps_.empty() || StepName(steps_.size() - 1) != stepName) return std::nullopt;
  const auto entries = StepEntries(steps_.size() - 1);
  if (entries.size() != 1 || entries.front().Kind != RollEntryKind::Change) return std::nullopt;
  return ChangeOf(entries.front());
}

void RollLog::DropLastStep() {
  // An open step stays: with openDepth_ still above 0, later entries would otherwise land in the
  // step before it.
  if (steps_.empty() || StepOpen()) return;
  const StepRecord& step = steps_.back();
  // Everything of the step was appended after everything before it: each array ends where the
  // step's first entry of its kind begins.
  std::size_t rolls = rolls_.size();
  std::size_t faces = faces_.size();
  std::size_t questions = questions_.size();
  std::size_t changes = changes_.size();
  // Finds the lowest index of each kind in the step. If its first roll is number 4 with firstFace
  // 9, four rolls and nine faces remain; a kind the step lacks keeps its full size.
  for (const RollLogEntry entry : StepEntries(steps_.size() - 1)) {
    switch (entry.Kind) {
      case RollEntryKind::Roll:
        rolls = std::min<std::size_t>(rolls, entry.Index);
        faces = std::min<std::size_t>(faces, rolls_[entry.Index].firstFace);
        break;
      case RollEntryKind::Question: questions = std::min<std::size_t>(questions, entry.Index); break;
      case RollEntryKind::Change: changes = std::min<std::size_t>(changes, entry.Index); break;
    }
  }
  entries_.resize(step.firstEntry);
  rolls_.resize(rolls);
  faces_.resize(faces);
  questions_.resize(questions);
  changes_.resize(changes);
  inputs_.resize(step.firstInput);
  text_.resize(step.firstText);
  // Comes after the other cuts because `step` refers to the element removed here.
  steps_.resize(steps_.size() - 1);
  describable_ = NoRoll;
}

// Compares what the readers return, not the stored records: equal logs may differ in text offsets,
// or in whether a name is copied or referred to.
bool RollLog::operator==(const RollLog& other) const {
  if (StepCount() != other.StepCount() || mismatch_ != other.mismatch_ || rerolls_ != other.rerolls_) return false;
  for (std::size_t step = 0; step < StepCount(); ++step) {
    const auto mine = StepEntries(step);
    const auto theirs = other.StepEntries(step);
    if (StepName(step) != other.StepName(step) || mine.size() != theirs.size()) return false;
    if (InputCount(step) != other.InputCount(step)) return false;
    for (std::size_t i = 0; i < InputCount(step); ++i)
      if (InputOf(step, i) != other.InputOf(step, i)) return false;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      if (mine[i].Kind != theirs[i].Kind) return false;
      switch (mine[i].Kind) {
        case RollEntryKind::Roll: {
          const DiceRoll a = RollOf(mine[i]);
          const DiceRoll b = other.RollOf(theirs[i]);
          // The count needs no test of its own, since Faces holds that many elements and equal
          // ranges have equal lengths.
          if (a.Sides != b.Sides || a.Total != b.Total || !std::ranges::equal(a.Faces, b.Faces) || a.For != b.For ||
              a.Add != b.Add || a.Gives != b.Gives || a.Again != b.Again)
            return false;
          break;
        }
        case RollEntryKind::Question:
          if (!(QuestionOf(mine[i]) == other.QuestionOf(theirs[i]))) return false;
          break;
        case RollEntryKind::Change:
          if (!(ChangeOf(mine[i]) == other.ChangeOf(theirs[i]))) return false;
          break;
      }
    }
  }
  return true;
}

RollLog::TextRef RollLog::AddText(std::string_view text) {
  // The offset is taken before the append. A reference holds offset and length, not a view, so it
  // stays good when the buffer grows and moves.
  const TextRef ref{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
  text_ += text;
  return ref;
}

void RollLog::BeginStep(std::string_view name) {
  if (openDepth_++ > 0) return;
  // Read before AddText writes the name, so that the name counts as the step's own text and
  // DropLastStep removes it too.
  const auto firstText = static_cast<std::uint32_t>(text_.size());
  AddStep({}, AddText(name), firstText);
}

void RollLog::BeginLastingStep(std::string_view lastingName) {
  if (openDepth_++ > 0) return;
  // The empty reference is not used for reading: StepName takes lastingName whenever its data
  // pointer is not null.
  AddStep(lastingName, {}, static_cast<std::uint32_t>(text_.size()));
}

void RollLog::AddStep(std::string_view lastingName, TextRef name, std::uint32_t firstText) {
  steps_.push_back({lastingName, name, static_cast<std::uint32_t>(entries_.size()),
                    static_cast<std::uint32_t>(inputs_.size()), firstText});
  describable_ = NoRoll;
}

void RollLog::EndStep() {
  // An EndStep without an open step does nothing, so the depth cannot fall below zero.
  if (openDepth_ > 0 && --openDepth_ == 0) describable_ = NoRoll;
}

void RollLog::AddRoll(int sides, std::span<const int> faces, int total) {
  if (!Recording()) return;
  AddEntry(RollEntryKind::Roll, rolls_.size());
  // Must follow AddEntry, which resets describable_, and precede the push, while the size is still
  // the new roll's index.
  describable_ = static_cast<std::uint32_t>(rolls_.size());
  rolls_.push_back({static_cast<int>(faces.size()), sides, total, static_cast<std::uint32_t>(faces_.size())});
  faces_.append(faces);
}

// Relies on For having checked that a roll is describable and the log records; describable_ is
// used here as an index unchecked.
RollLog& RollLog::ForSubject(std::string_view lastingWhat) {
  RollRecord& roll = rolls_[describable_];
  // "Sibling 2" and "Sex" read "Sibling 2 sex".
  const auto start = static_cast<std::uint32_t>(text_.size());
  text_ += subject_;
  if (!lastingWhat.empty()) {
    text_ += ' ';
    const char first = lastingWhat.front();
    // Lowers the first character only, and only from A to Z; any other byte is kept.
    text_ += first >= 'A' && first <= 'Z' ? static_cast<char>(first - 'A' + 'a') : first;
    text_ += lastingWhat.substr(1);
  }
  roll.forText = {start, static_cast<std::uint32_t>(text_.size() - start)};
  return *this;
}

RollLog& RollLog::Gives(std::string_view text) {
  if (describable_ != NoRoll && Recording()) rolls_[describable_].gives = AddText(text);
  return *this;
}

void RollLog::SetSubject(std::string_view subject, int number) {
  subject_.assign(subject);
  // Zero, the default, or a negative number leaves the subject without a number.
  if (number <= 0) return;
  subject_ += ' ';
  AppendDecimal(subject_, number);
}

void RollLog::AppendPiece(int number) { AppendDecimal(text_, number); }

RollLog& RollLog::Again() {
  if (describable_ != NoRoll && Recording()) rolls_[describable_].again = true;
  return *this;
}

void RollLog::DescribeRoll(std::string_view what, int add, std::string_view gives, bool again) {
  if (describable_ == NoRoll || !Recording()) return;
  RollRecord& roll = rolls_[describable_];
  roll.forText = AddText(what);
  roll.add = add;
  roll.gives = AddText(gives);
  roll.again = again;
}

// Inputs make no entry, so StepEntries does not show them; they are found through the step's
// firstInput.
void RollLog::AddInput(std::string_view name, int code, std::string_view text) {
  if (!Recording()) return;
  const TextRef named = AddText(name);
  inputs_.push_back({named, code, AddText(text)});
}

void RollLog::AddQuestion(LoggedQuestion question) {
  if (!Recording()) return;
  // The size before the push is the index the question is about to get.
  AddEntry(RollEntryKind::Question, questions_.size());
  questions_.push_back(std::move(question));
}

void RollLog::AddChange(std::string_view field, std::string_view before, std::string_view after) {
  if (!Recording()) return;
  AddEntry(RollEntryKind::Change, changes_.size());
  const TextRef name = AddText(field);
  const TextRef was = AddText(before);
  // The empty first member leaves lastingField null, which makes ChangeOf read the copied name.
  // Empty texts stay empty here, unlike in AddChangeWritten, which puts "(none)".
  changes_.push_back({{}, name, was, AddText(after)});
}

void RollLog::ClearAll() {
  steps_.clear();
  entries_.clear();
  rolls_.clear();
  faces_.clear();
  questions_.clear();
  changes_.clear();
  inputs_.clear();
  text_.clear();
  subject_.clear();
  mismatch_.reset();
  rerolls_.clear();
  // An index kept from before would point past the emptied rolls.
  describable_ = NoRoll;
  openDepth_ = 0;
  pauseDepth_ = 0;
}

RollSubject::RollSubject(Dice& dice, std::string_view subject, int number) : log_(dice.Log()) {
  if (log_ == nullptr || !log_->Recording()) {
    // With a null log_ the destructor leaves the subject alone, so one made while the log is
    // paused does not clear a subject set outside it.
    log_ = nullptr;
    return;
  }
  log_->SetSubject(subject, number);
}

}  // namespace kilnmark
