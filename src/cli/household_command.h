#pragma once
// `kilnmark-cli household`: the household of every character read, rolled on dice of each
// character's own from the seed, one household file per character by default.

#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kilnmark {

// The arguments as typed.
struct HouseholdArguments {
  std::vector<std::string> files;
  std::string jobs;
  std::string seed;
  std::string format;
  std::string output;
};

class HouseholdCommand {
 public:
  // Adds the subcommand and its arguments to the program's parser.
  explicit HouseholdCommand(CLI::App& program);
  HouseholdCommand(const HouseholdCommand&) = delete;
  HouseholdCommand& operator=(const HouseholdCommand&) = delete;

  bool Parsed() const;
  // Checks the arguments, reads the files and writes the households; the exit status.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_;
  HouseholdArguments arguments_;
};

}  // namespace kilnmark
