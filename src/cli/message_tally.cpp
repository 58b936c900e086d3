#include "message_tally.h"

namespace kilnmark {

void MessageTally::Add(const std::string& message) {
  const auto [position, added] = positions_.try_emplace(message, entries_.size());
  if (added) entries_.push_back({message, 0, character_ - 1});
  Entry& entry = entries_[position->second];
  if (entry.lastCharacter == character_) return;
  entry.lastCharacter = character_;
  ++entry.characters;
}

void MessageTally::Report(std::ostream& out, bool withCounts) const {
  for (const Entry& entry : entries_) {
    if (withCounts) out << entry.characters << (entry.characters == 1 ? " character: " : " characters: ");
    out << entry.message << '\n';
  }
}

}  // namespace kilnmark
