#pragma once
// `kilnmark-cli npc`: a batch of random NPCs, made as the desktop program's Random NPC makes them,
// on dice of each character's own from the batch's seed, in as many jobs as asked.

#include <ostream>
#include <string>

#include "character_batch.h"

namespace CLI {
class App;
}

namespace kilnmark {

// The option values as typed, before they are checked.
struct NpcArguments {
  BatchArguments batch;
  std::string race;
  std::string gender;
};

class NpcCommand {
 public:
  // Adds the subcommand and its options to the program's parser.
  explicit NpcCommand(CLI::App& program);
  NpcCommand(const NpcCommand&) = delete;
  NpcCommand& operator=(const NpcCommand&) = delete;

  bool Parsed() const;
  // Checks the parsed options and writes the batch; the exit status.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_;
  NpcArguments arguments_;
};

}  // namespace kilnmark
