#pragma once
// The command line run in this process, and the built program run through the shell, for what
// only a real process shows (its real standard output, a hang, its memory).

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"

namespace kilnmark::testing {

struct ShellRun {
  int status;  // the exit status; -1 when the shell could not start or the program was killed
  std::string out;  // what the command line wrote to the pipe
};

// Runs the shell command and reads what it writes to standard output.
inline ShellRun RunShell(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot start " + command};
  std::string out;
  char buffer[256];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
  const int wait = ::pclose(pipe);
  return {WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, out};
}

// What the command line did when run in this process.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun RunCliWith(std::vector<std::string> args) {
  args.insert(args.begin(), "kilnmark-cli");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

}  // namespace kilnmark::testing
