#include "platform/command_line.hpp"
#include "platform/terminal/terminal_machine.hpp"
#include "propchart/propagation_menu.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "propchart",
    "Shows the receiver's last status and a propagation menu of sixteen world\n"
    "regions, and charts the maximum usable frequency of a path over the day.\n"
    "Reads TEMP.DAT and COM.DAT of the current directory, writes nothing, and ends\n"
    "by starting WV."};

}  // namespace

int main(int argc, char** argv) {
  platform::CommandLine command_line = platform::read_command_line(program, argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  return platform::run_on_terminal(propchart::run_propchart);
}
