/*
 * Hands the program's name, help text and body, run_dbimport, to the platform's common start-up
 * and returns that call's result as the exit code.
 */
#include "dbimport/dbimport_program.hpp"
#include "platform/terminal_machine.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "dbimport",
    "Rebuilds the broadcast database SWDB.DAT of the current directory from the\n"
    "dBASE III update file SW_UPD.DBF or WV_UPD.DBF, after two questions, and ends\n"
    "by starting WV."};

}  // namespace

int main(int argc, char** argv) {
  return platform::run_program_main(program, argc, argv, dbimport::run_dbimport);
}
