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
  return platform::run_program_main(program, argc, argv, propchart::run_propchart);
}
