/*
 * Hands the program's description, the command-line arguments and the run_linkmode function to
 * run_program_main, whose result becomes the exit status.
 */
#include "linkmode/linkmode_program.hpp"
#include "platform/terminal_machine.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "linkmode",
    "Edits the three terminal-link settings of COM.DAT in the current directory and\n"
    "copies the settings all data sets share into every stored configuration file."};

}  // namespace

int main(int argc, char** argv) {
  return platform::run_program_main(program, argc, argv, linkmode::run_linkmode);
}
