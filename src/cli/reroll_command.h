#pragma once
// `kilnmark-cli reroll`: saved characters with parts of them rolled afresh by the rules, the rest
// kept from their roll logs, written as `sheet` writes what it reads.

#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kilnmark {

// The arguments as typed: the parts first (unless --keep names them), then the files.
struct RerollArguments {
  std::vector<std::string> words;
  std::string keep;
  std::string seed;
  std::string format;
  std::string output;
};

class RerollCommand {
 public:
  // Adds the subcommand and its arguments to the program's parser.
  explicit RerollCommand(CLI::App& program);
  RerollCommand(const RerollCommand&) = delete;
  RerollCommand& operator=(const RerollCommand&) = delete;

  bool Parsed() const;
  // Checks the parsed arguments, rerolls the files' characters and writes them; the exit status.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_;
  RerollArguments arguments_;
};

}  // namespace kilnmark
