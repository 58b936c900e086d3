#include "model/roll_log.h"

#include <algorithm>

namespace kilnmark {

bool LoggedQuestion::operator==(const LoggedQuestion& other) const {
  const auto sameEntry = [](const PickerEntry& a, const PickerEntry& b) { return a.Text == b.Text && a.Code == b.Code; };
  return Kind == other.Kind && Title == other.Title && Text == other.Text && Answer == other.Answer &&
         Path == other.Path && std::equal(Entries.begin(), Entries.end(), other.Entries.begin(), other.Entries.end(), sameEntry);
}

DiceRoll RollLog::RollOf(RollLogEntry entry) const {
  const RollRecord& roll = rolls_[entry.Index];
  return {roll.count, roll.sides, std::span<const int>(faces_).subspan(roll.firstFace, static_cast<std::size_t>(roll.count)),
          roll.total};
}

FieldChange RollLog::ChangeOf(RollLogEntry entry) const {
  const ChangeRecord& change = changes_[entry.Index];
  const std::string_view field = change.lastingField.data() != nullptr ? change.lastingField : TextOf(change.field);
  return {field, TextOf(change.before), TextOf(change.after)};
}

std::optional<FieldChange> RollLog::LastStepLoneChange(std::string_view stepName) const {
  if (steps_.empty() || StepName(steps_.size() - 1) != stepName) return std::nullopt;
  const auto entries = StepEntries(steps_.size() - 1);
  if (entries.size() != 1 || entries.front().Kind != RollEntryKind::Change) return std::nullopt;
  return ChangeOf(entries.front());
}

void RollLog::DropLastStep() {
  if (steps_.empty() || StepOpen()) return;
  const StepRecord& step = steps_.back();
  // Everything of the step was appended after everything before it: each array ends where the
  // step's first entry of its kind begins, the texts where the step's first text does.
  std::size_t rolls = rolls_.size();
  std::size_t faces = faces_.size();
  std::size_t questions = questions_.size();
  std::size_t changes = changes_.size();
  std::size_t text = step.lastingName.data() != nullptr ? text_.size() : step.name.offset;
  for (const RollLogEntry entry : StepEntries(steps_.size() - 1)) {
    switch (entry.Kind) {
      case RollEntryKind::Roll:
        rolls = std::min<std::size_t>(rolls, entry.Index);
        faces = std::min<std::size_t>(faces, rolls_[entry.Index].firstFace);
        break;
      case RollEntryKind::Question: questions = std::min<std::size_t>(questions, entry.Index); break;
      case RollEntryKind::Change: {
        changes = std::min<std::size_t>(changes, entry.Index);
        const ChangeRecord& change = changes_[entry.Index];
        const std::size_t first = change.lastingField.data() != nullptr ? change.before.offset : change.field.offset;
        text = std::min<std::size_t>(text, first);
        break;
      }
    }
  }
  entries_.resize(step.firstEntry);
  rolls_.resize(rolls);
  faces_.resize(faces);
  questions_.resize(questions);
  changes_.resize(changes);
  text_.resize(text);
  steps_.pop_back();
}

bool RollLog::operator==(const RollLog& other) const {
  if (StepCount() != other.StepCount()) return false;
  for (std::size_t step = 0; step < StepCount(); ++step) {
    const auto mine = StepEntries(step);
    const auto theirs = other.StepEntries(step);
    if (StepName(step) != other.StepName(step) || mine.size() != theirs.size()) return false;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      if (mine[i].Kind != theirs[i].Kind) return false;
      switch (mine[i].Kind) {
        case RollEntryKind::Roll: {
          const DiceRoll a = RollOf(mine[i]);
          const DiceRoll b = other.RollOf(theirs[i]);
          if (a.Sides != b.Sides || a.Total != b.Total || !std::ranges::equal(a.Faces, b.Faces)) return false;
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
  const TextRef ref{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
  text_.append(text);
  return ref;
}

void RollLog::BeginStep(std::string_view name) {
  if (openDepth_++ > 0) return;
  steps_.push_back({{}, AddText(name), static_cast<std::uint32_t>(entries_.size())});
}

void RollLog::BeginLastingStep(std::string_view lastingName) {
  if (openDepth_++ > 0) return;
  steps_.push_back({lastingName, {}, static_cast<std::uint32_t>(entries_.size())});
}

void RollLog::EndStep() {
  if (openDepth_ > 0) --openDepth_;
}

std::span<int> RollLog::StartRoll(int sides, int count) {
  const std::size_t first = faces_.size();
  AddEntry(RollEntryKind::Roll, rolls_.size());
  rolls_.push_back({count, sides, 0, static_cast<std::uint32_t>(first)});
  faces_.resize(first + static_cast<std::size_t>(count));
  return std::span<int>(faces_).subspan(first);
}

void RollLog::AddRoll(int sides, std::span<const int> faces, int total) {
  if (!Recording()) return;
  AddEntry(RollEntryKind::Roll, rolls_.size());
  rolls_.push_back({static_cast<int>(faces.size()), sides, total, static_cast<std::uint32_t>(faces_.size())});
  faces_.insert(faces_.end(), faces.begin(), faces.end());
}

void RollLog::AddQuestion(LoggedQuestion question) {
  if (!Recording()) return;
  AddEntry(RollEntryKind::Question, questions_.size());
  questions_.push_back(std::move(question));
}

void RollLog::AddChange(std::string_view field, std::string_view before, std::string_view after) {
  if (!Recording()) return;
  AddEntry(RollEntryKind::Change, changes_.size());
  const TextRef name = AddText(field);
  const TextRef was = AddText(before);
  changes_.push_back({{}, name, was, AddText(after)});
}

void RollLog::ClearAll() {
  steps_.clear();
  entries_.clear();
  rolls_.clear();
  faces_.clear();
  questions_.clear();
  changes_.clear();
  text_.clear();
  openDepth_ = 0;
  pauseDepth_ = 0;
}

}  // namespace kilnmark
