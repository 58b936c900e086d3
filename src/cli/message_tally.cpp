/*
 * Counts how many characters each distinct message came up for. entries_ keeps the order of first
 * appearance, and positions_ finds a message's index in it.
 */
#include "message_tally.h"

namespace kilnmark {

void MessageTally::Add(const std::string& message) {
  const auto [position, added] = positions_.try_emplace(message, entries_.size());
  // Starting at the previous character keeps the check below from taking the new entry as counted
  // already.
  if (added) entries_.push_back({message, 0, character_ - 1});
  Entry& entry = entries_[position->second];
  if (entry.lastCharacter == character_) return;
  entry.lastCharacter = character_;
  ++entry.characters;
}

void MessageTally::Append(const MessageTally& later) {
  for (const Entry& entry : later.entries_) {
    const auto [position, added] = positions_.try_emplace(entry.message, entries_.size());
    if (added) entries_.push_back({entry.message, 0, 0});
    Entry& merged = entries_[position->second];
    merged.characters += entry.characters;
    // Shifts the later numbers past this tally's: after 100 characters here, its third becomes
    // 103. So character_ may advance only after the loop.
    merged.lastCharacter = character_ + entry.lastCharacter;
  }
  character_ += later.character_;
}

void MessageTally::Report(std::ostream& out, bool withCounts) const {
  for (const Entry& entry : entries_) {
    if (withCounts) out << entry.characters << (entry.characters == 1 ? " character: " : " characters: ");
    out << entry.message << '\n';
  }
}

}  // namespace kilnmark
