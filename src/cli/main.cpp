#include <iostream>

#include "npc_command.h"

int main(int argc, char** argv) { return kilnmark::RunCli(argc, argv, std::cout, std::cerr); }
