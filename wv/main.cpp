#include <filesystem>
#include <string_view>

#include "platform/terminal/terminal_machine.hpp"
#include "wv/wv_menu.hpp"

namespace {

constexpr platform::ProgramDescription program{
    "WV",
    "A stand-in for the main program WV: a menu that starts propchart, dbimport,\n"
    "dbselect and linkmode by the keys 1 to 4 in the current directory, and shows\n"
    "the broadcasts of SWDB.DAT on the air now (N); Q ends it."};

// The installed suite's one command, shortwave-suite, is a link to the stand-in; started
// by that name, the stand-in answers --help, --version and a wrong option under it.
constexpr std::string_view suite_command = "shortwave-suite";

platform::ProgramDescription described_as(const char* started_as) {
  platform::ProgramDescription description = program;
  if (started_as != nullptr && std::filesystem::path(started_as).filename() == suite_command)
    description.name = suite_command;
  return description;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::run_program_main(described_as(argv[0]), argc, argv, wv::run_wv);
}
