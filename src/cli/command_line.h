#pragma once
// The command-line program: its subcommands npc (batches of random NPCs) and sheet (saved
// characters rendered), and its exit statuses.

#include <ostream>

namespace kilnmark {

// Exit statuses of the program: CliFailed when a write failed or something unexpected happened.
enum CliStatus : int { CliOk = 0, CliFailed = 1, CliBadInput = 2 };

// Parses the arguments and runs the command; characters go to `out`, messages to `err`.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace kilnmark
