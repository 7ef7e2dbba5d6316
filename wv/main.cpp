#include "platform/command_line.hpp"
#include "platform/terminal/terminal_machine.hpp"
#include "wv/wv_menu.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "WV",
    "A stand-in for the main program WV: a menu that starts propchart, dbimport,\n"
    "dbselect and linkmode by the keys 1 to 4, in the current directory; Q ends it."};

}  // namespace

int main(int argc, char** argv) {
  platform::CommandLine command_line = platform::read_command_line(program, argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  return platform::run_on_terminal(wv::run_wv);
}
