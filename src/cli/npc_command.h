#pragma once
// The command-line program: batches of random NPCs written as sheets or JSON.

#include <ostream>

namespace kilnmark {

// Exit statuses of the program.
enum CliStatus : int { CliOk = 0, CliWriteFailed = 1, CliBadInput = 2 };

// Parses the arguments and runs the command; characters go to `out`, messages to `err`.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace kilnmark
