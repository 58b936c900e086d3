#pragma once
// `kilnmark-cli generate`: a batch of characters made by the ordinary generation, as the desktop
// program's Generate Character makes them for a chosen race and gender, with the generation
// options as flags and the player's choices given ahead or rolled.

#include <ostream>
#include <string>

#include "character_batch.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace kilnmark {

// The option values as typed, before they are checked.
struct GenerateArguments {
  BatchArguments batch;
  std::string race;
  std::string gender;
  // The options' flags are read by their counts.
  std::string age;
  std::string settingsFile;
  // The player's choices.
  std::string birthplace;
  std::string careerClass;
  std::string career;
  std::string name;
};

class GenerateCommand {
 public:
  // Adds the subcommand and its options to the program's parser.
  explicit GenerateCommand(CLI::App& program);
  GenerateCommand(const GenerateCommand&) = delete;
  GenerateCommand& operator=(const GenerateCommand&) = delete;

  bool Parsed() const;
  // Checks the parsed options and writes the batch; the exit status.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_;
  GenerateArguments arguments_;
};

}  // namespace kilnmark
