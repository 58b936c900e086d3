#pragma once
// `kilnmark-cli history`: the characters kept in the desktop program's history, newest first, a
// line each, for scripts.

#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace kilnmark {

class HistoryCommand {
 public:
  // Adds the subcommand and its arguments to the program's parser.
  explicit HistoryCommand(CLI::App& program);
  HistoryCommand(const HistoryCommand&) = delete;
  HistoryCommand& operator=(const HistoryCommand&) = delete;

  bool Parsed() const;
  // Lists the history folder of the environment (HistoryFolder); the exit status.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_;
  std::string count_;
};

// The lines of the listing: "<file>\t<name>\t<race>\t<gender>\t<career>\t<time>" for a kept
// character, "<file>\tunreadable: <problem>" for a file that does not read as one. Tabs and other
// control characters in a text become "?".
std::string HistoryListing(const std::string& folder, std::size_t count);

}  // namespace kilnmark
