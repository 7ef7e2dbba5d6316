#pragma once
// The real backend: runs a program's main procedure on the Linux terminal it was started
// from, with the current directory as its disk.

#include "platform/machine.hpp"
#include "platform/program_launcher.hpp"

namespace platform {

using MainProcedure = int (*)(Machine&);
using LauncherProcedure = int (*)(Machine&, ProgramLauncher&);

// Sets up the terminal (or refuses, with a message and a non-zero status, when there is
// none), runs the procedure, restores the terminal and returns the exit status. A program
// start asked for by the procedure restores the terminal and replaces this program.
int run_on_terminal(MainProcedure main_procedure);

// The same for WV: the procedure also gets a launcher. Programs are looked up in the
// directory of the running program's own binary first, then on PATH, never in the data
// directory.
int run_on_terminal(LauncherProcedure main_procedure);

}  // namespace platform
