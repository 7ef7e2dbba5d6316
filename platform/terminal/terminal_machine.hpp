#pragma once
// The real backend: runs a program's main procedure on the Linux terminal it was started
// from, with the current directory as its disk.

#include "platform/machine.hpp"

namespace platform {

using MainProcedure = int (*)(Machine&);

// Sets up the terminal (or refuses, with a message and a non-zero status, when there is
// none), runs the procedure, restores the terminal and returns the exit status. A program
// start asked for by the procedure happens here, after the terminal is restored.
int run_on_terminal(MainProcedure main_procedure);

}  // namespace platform
