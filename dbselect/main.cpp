#include "dbselect/dbselect_program.hpp"
#include "platform/command_line.hpp"
#include "platform/terminal/terminal_machine.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "dbselect",
    "Lists the data sets stored in the current directory, swaps the set in use for\n"
    "another one or creates a new, empty set; ends by starting WV."};

}  // namespace

int main(int argc, char** argv) {
  platform::CommandLine command_line = platform::read_command_line(program, argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  return platform::run_on_terminal(dbselect::run_dbselect);
}
