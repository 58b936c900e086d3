#pragma once
// `kilnmark-cli sheet`: saved characters, from character files and JSON lines, rendered in a
// format and numbered across all files as a batch is.

#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kilnmark {

// The arguments as typed.
struct SheetArguments {
  std::vector<std::string> files;
  std::string format;
  std::string output;
  std::string jobs;
};

class SheetCommand {
 public:
  // Adds the subcommand and its arguments to the program's parser.
  explicit SheetCommand(CLI::App& program);
  SheetCommand(const SheetCommand&) = delete;
  SheetCommand& operator=(const SheetCommand&) = delete;

  bool Parsed() const;
  // Checks the parsed arguments, reads the files and writes their characters; the exit status.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_;
  SheetArguments arguments_;
};

}  // namespace kilnmark
