#include "platform/terminal/terminal_programs.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/environment.hpp"
#include "platform/system_io.hpp"
#include "platform/terminal/program_lookup.hpp"
#include "platform/terminal/screen_handover.hpp"
#include "platform/terminal/terminal_device.hpp"

namespace platform {
namespace {

// The status of a child that could not exec the program, as the shell uses it.
constexpr int exec_failed_status = 127;

}  // namespace

TerminalPrograms::TerminalPrograms(TerminalSession& session, std::string first_directory)
    : session_(session), first_directory_(std::move(first_directory)) {}

std::optional<std::string> TerminalPrograms::program_path(std::string_view name) const {
  return find_program(name, search_directories(first_directory_, std::getenv(path_variable)),
                      is_executable_file);
}

void TerminalPrograms::start_in_place(std::string_view name) {
  std::optional<std::string> path = program_path(name);
  // Between programs of the suite the terminal stays raw on this screen: no flash of the
  // shell's screen. A program not of the suite gets a sane terminal.
  bool keep = path && session_.keeps_terminal_for(*path);
  // Only a program of the suite gets the hand-over: one that is not would keep its memory
  // file open, and pass it on to whatever it starts.
  bool handed_over =
      path && reads_handover(*path) && hand_over(session_.handover_for_next(keep, false));
  if (keep && handed_over) {
    session_.pass_on();
  } else {
    session_.give_back();
  }
  if (path) exec_program(*path, name);
  int reason = path ? errno : ENOENT;
  if (handed_over) cancel_handover();
  session_.give_back();
  std::fprintf(stderr, "%s: cannot start %.*s: %s\n", program_invocation_short_name,
               static_cast<int>(name.size()), name.data(), std::strerror(reason));
  std::exit(EXIT_FAILURE);
}

bool TerminalPrograms::run_and_wait(std::string_view name) {
  std::optional<std::string> path = program_path(name);
  if (!path) return false;
  bool keep = session_.keeps_terminal_for(*path);
  Handover handover = session_.handover_for_next(keep, keep);
  bool handed_over = reads_handover(*path) && hand_over(handover);
  bool lent = keep && handed_over;
  if (lent) {
    session_.lend();
  } else {
    session_.give_back();
  }
  ignore_interrupts(true);
  pid_t child = start_child();
  if (child == 0) {
    // The child takes Ctrl-C and Ctrl-\ the usual way (exec makes the handlers defaults).
    ignore_interrupts(false);
    exec_program(*path, name);
    end_process(exec_failed_status);
  }
  int status = 0;
  if (child > 0) wait_for_child(child, status);
  ignore_interrupts(false);
  std::optional<Handover> handed_back = handed_over ? take_hand_back() : std::nullopt;
  session_.take_back(lent ? std::move(handed_back) : std::nullopt,
                     std::move(handover.unread_input));
  return child > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == exec_failed_status);
}

}  // namespace platform
