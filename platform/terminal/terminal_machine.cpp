#include "platform/terminal/terminal_machine.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/terminal/program_lookup.hpp"
#include "platform/terminal/screen_handover.hpp"
#include "platform/terminal/terminal_console.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "platform/terminal/terminal_programs.hpp"

namespace platform {
namespace {

// The directory the program was started in. When it has been removed its path cannot be
// had (and current_path() would throw); "." still names it, and the disk operations on it
// then fail as they do for any missing file.
std::filesystem::path current_directory() {
  std::error_code error;
  std::filesystem::path here = std::filesystem::current_path(error);
  if (error) return ".";
  return here;
}

}  // namespace

int run_on_terminal(MainProcedure main_procedure) {
  TerminalOptions options = terminal_options_from_environment();
  // A mistyped SUITE_NOW would show the suite at the wrong time without a word.
  std::string clock_error;
  if (!clock_override_from_environment(options.now, clock_error)) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, clock_error.c_str());
    return 1;
  }
  if (!terminal_attached()) {
    std::fprintf(stderr, "%s: needs a terminal: standard input and output must be a terminal\n",
                 program_invocation_short_name);
    return 1;
  }
  std::optional<Screen> handed_over = take_handed_over_screen();
  bool starts_on_a_screen = handed_over.has_value();
  TerminalConsole console(std::move(options), std::move(handed_over));
  if (!take_terminal()) {
    std::fprintf(stderr, "%s: cannot set up the terminal: %s\n", program_invocation_short_name,
                 std::strerror(errno));
    return 1;
  }
  // A screen handed over by the program before is on the terminal at once; otherwise the
  // first flush shows the program's first screen.
  if (starts_on_a_screen) console.flush();
  Disk disk(current_directory());
  // Every program of the suite finds the others beside its own binary first, then on
  // PATH, never in the data directory.
  TerminalPrograms programs(console, own_directory());
  Machine machine{console, disk, programs};
  int status = main_procedure(machine);
  console.give_back();
  if (!programs.failure().empty()) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, programs.failure().c_str());
  }
  return status;
}

int run_program_main(const ProgramDescription& program, int argc, char** argv,
                     MainProcedure main_procedure) {
  CommandLine command_line = read_command_line(program, argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  return run_on_terminal(main_procedure);
}

}  // namespace platform
