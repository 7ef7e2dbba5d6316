#pragma once
// The real backend, as a program's main() sees it: runs the main procedure on the Linux
// terminal it was started from, with the current directory as its disk. The backend itself
// (platform/terminal/) is out of the programs' include path.

#include <string>

#include "platform/command_line.hpp"
#include "platform/machine.hpp"

namespace platform {

// Sets up the terminal (or refuses, with a message and a non-zero status, when there is
// none), runs the procedure, restores the terminal and returns the exit status. A program
// start asked for by the procedure restores the terminal and replaces this program; a
// reported failure goes to standard error once the terminal is restored. Programs are
// looked up in the directory of the running program's own binary first, then on PATH,
// never in the data directory.
int run_on_terminal(MainProcedure main_procedure);

// The folder of the running program's binary, "" when it cannot be told: where the suite
// finds what it installed beside its programs.
std::string program_directory();

// A program's whole main(): --help, --version and a wrong command line end it at once, as
// read_command_line says; otherwise the procedure runs on the terminal.
int run_program_main(const ProgramDescription& program, int argc, char** argv,
                     MainProcedure main_procedure);

}  // namespace platform
