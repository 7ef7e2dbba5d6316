#include "platform/terminal_machine.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/terminal/program_lookup.hpp"
#include "platform/terminal/screen_handover.hpp"
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_console.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "platform/terminal/terminal_programs.hpp"
#include "platform/terminal/terminal_session.hpp"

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
  // Refused before anything is sent: such a terminal would show the escape sequences.
  const char* term = options.term ? options.term->c_str() : nullptr;
  if (!has_cursor_addressing(term)) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                 unusable_terminal_message(term).c_str());
    return 1;
  }
  TakenHandover arrival = take_handover();
  const std::optional<Handover>& handed_over = arrival.handover;
  TerminalConsole console(std::move(options), handed_over);
  Disk disk(current_directory());
  TerminalSession session(console, disk, arrival.parent_descriptor);
  if (!session.take(handed_over)) {
    std::fprintf(stderr, "%s: cannot set up the terminal: %s\n", program_invocation_short_name,
                 std::strerror(errno));
    return 1;
  }
  // A screen handed over by the program before is on the terminal at once (it is already
  // when the terminal stayed as it was); otherwise the first flush shows the program's
  // first screen.
  if (handed_over) console.flush();
  // Every program of the suite finds the others beside its own binary first, then on
  // PATH, never in the data directory.
  TerminalPrograms programs(session, own_directory());
  Machine machine{console, disk, programs};
  int status = main_procedure(machine);
  // A failure is shown on the shell's screen, never handed back to a waiting program.
  session.finish(programs.failure().empty());
  if (!programs.failure().empty()) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, programs.failure().c_str());
  }
  return status;
}

std::string program_directory() { return own_directory(); }

int run_program_main(const ProgramDescription& program, int argc, char** argv,
                     MainProcedure main_procedure) {
  CommandLine command_line = read_command_line(program, argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  return run_on_terminal(main_procedure);
}

}  // namespace platform
