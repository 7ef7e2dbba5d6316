#include "platform/terminal/terminal_machine.hpp"
#include "wv/wv_menu.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "WV",
    "A stand-in for the main program WV: a menu that starts propchart, dbimport,\n"
    "dbselect and linkmode by the keys 1 to 4 in the current directory, and shows\n"
    "the broadcasts of SWDB.DAT on the air now (N); Q ends it."};

}  // namespace

int main(int argc, char** argv) {
  return platform::run_program_main(program, argc, argv, wv::run_wv);
}
