/*
 * Hands the arguments and standard streams to RunCli and returns its status.
 */
#include <iostream>

#include "command_line.h"

int main(int argc, char** argv) { return kilnmark::RunCli(argc, argv, std::cout, std::cerr); }
