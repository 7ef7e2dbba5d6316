#include "dbimport/dbimport_program.hpp"
#include "platform/command_line.hpp"
#include "platform/terminal/terminal_machine.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "dbimport",
    "Rebuilds the broadcast database SWDB.DAT of the current directory from the\n"
    "dBASE III update file SW_UPD.DBF or WV_UPD.DBF, after two questions, and ends\n"
    "by starting WV."};

}  // namespace

int main(int argc, char** argv) {
  platform::CommandLine command_line = platform::read_command_line(program, argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  return platform::run_on_terminal(dbimport::run_dbimport);
}
