#include "linkmode/linkmode_program.hpp"
#include "platform/command_line.hpp"
#include "platform/terminal/terminal_machine.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "linkmode",
    "Edits the three terminal-link settings of COM.DAT in the current directory and\n"
    "copies the settings all data sets share into every stored configuration file."};

}  // namespace

int main(int argc, char** argv) {
  platform::CommandLine command_line = platform::read_command_line(program, argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  return platform::run_on_terminal(linkmode::run_linkmode);
}
