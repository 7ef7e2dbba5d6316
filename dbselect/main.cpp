/*
 * Passes the program's name and description, the command line and run_dbselect to the platform's
 * runner, whose result becomes the exit status.
 */
#include "dbselect/dbselect_program.hpp"
#include "platform/terminal_machine.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "dbselect",
    "Lists the data sets stored in the current directory, swaps the set in use for\n"
    "another one or creates a new, empty set; ends by starting WV."};

}  // namespace

int main(int argc, char** argv) {
  return platform::run_program_main(program, argc, argv, dbselect::run_dbselect);
}
