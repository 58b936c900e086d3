#pragma once
// The messages of a run of the command line, gathered so that a batch of thousands of characters
// reports each distinct message once instead of flooding the error stream.

#include <cstddef>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace kilnmark {

class MessageTally {
 public:
  // Messages from here on belong to the next character.
  void NextCharacter() { ++character_; }
  // A message for the current character; repeats for the same character count once.
  void Add(const std::string& message);
  // Adds the tally of the characters that came after this tally's, as if they had been added here
  // one by one: the counts add up and messages first seen there follow in their order.
  void Append(const MessageTally& later);
  // One line per distinct message, in the order they first came up; `withCounts` starts each line
  // with the number of characters it came up for ("481 characters: ...").
  void Report(std::ostream& out, bool withCounts) const;

 private:
  struct Entry {
    std::string message;
    long characters = 0;
    long lastCharacter = 0;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> positions_;
  long character_ = 0;
};

}  // namespace kilnmark
