#include "platform/terminal/terminal_device.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/console.hpp"
#include "platform/system_io.hpp"
#include "platform/terminal/ansi.hpp"

namespace platform {
namespace {

// What the handlers need, set up before they are installed.
struct termios saved_settings {};
bool settings_saved = false;
volatile sig_atomic_t terminal_taken = 0;
int window_pipe[2] = {-1, -1};

// The signals that end a program by default and may leave the terminal raw: the ones a
// user or the system sends, and the crash signals.
constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                  SIGBUS, SIGFPE,  SIGILL, SIGABRT};
// The handler runs on a stack of its own (SA_ONSTACK): a crash by stack overflow leaves
// none on the program's stack.
constexpr int ending_flags = SA_RESETHAND | SA_ONSTACK;
alignas(16) char handler_stack[64 * 1024];

// Async-signal-safe: write, tcsetattr. Shared by the handler, atexit and the normal end.
void restore_now() {
  if (!terminal_taken) return;
  terminal_taken = 0;
  write_all(STDOUT_FILENO, ansi::restore);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
}

void on_ending_signal(int signal_number) {
  restore_now();
  // SA_RESETHAND has put the default action back; the re-raised signal is delivered when
  // this handler returns, so the program ends as the signal says (status 128 + n).
  raise(signal_number);
}

void on_window_change(int) {
  int saved_errno = errno;
  char byte = 1;
  // The pipe is non-blocking: when it is full, a change is already waiting to be seen.
  [[maybe_unused]] ssize_t ignored = write(window_pipe[1], &byte, 1);
  errno = saved_errno;
}

void install(int signal_number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal_number, &action, nullptr);
}

bool make_window_pipe() {
  if (window_pipe[0] >= 0) return true;
  if (pipe2(window_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  install(SIGWINCH, on_window_change, SA_RESTART);
  return true;
}

void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  stack_t stack{};
  stack.ss_sp = handler_stack;
  stack.ss_size = sizeof handler_stack;
  sigaltstack(&stack, nullptr);
  for (int signal_number : ending_signals) install(signal_number, on_ending_signal, ending_flags);
  std::atexit(give_back_terminal);
}

struct termios raw_settings(struct termios settings) {
  // Input: no break-to-SIGINT (BRKINT), CR stays CR so Enter is 13 (ICRNL), no parity
  // check or stripping of the eighth bit (INPCK, ISTRIP), Ctrl-S and Ctrl-Q are keys, not
  // flow control (IXON).
  settings.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  // Output: no newline translation; the backend places every character itself (OPOST).
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // Eight-bit characters.
  settings.c_cflag |= CS8;
  // Keys are not echoed (ECHO), arrive one by one rather than by line (ICANON), and
  // Ctrl-V is a key (IEXTEN). ISIG stays on: Ctrl-C and Ctrl-\ end the program the usual
  // way, and the handlers restore the terminal.
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  // Ctrl-Z would stop the program with the terminal raw under the shell: it is a key.
  settings.c_cc[VSUSP] = _POSIX_VDISABLE;
  // read() returns at once with what is there; waiting is done by poll().
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  return settings;
}

}  // namespace

bool terminal_attached() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

bool take_terminal() {
  if (terminal_taken) return true;
  if (!settings_saved) {
    if (tcgetattr(STDIN_FILENO, &saved_settings) != 0) return false;
    settings_saved = true;
  }
  if (!make_window_pipe()) return false;
  install_handlers();
  struct termios raw = raw_settings(saved_settings);
  // Taken before the settings change, so that a signal arriving between the two restores.
  terminal_taken = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    int saved_errno = errno;
    terminal_taken = 0;
    errno = saved_errno;
    return false;
  }
  std::string enter(ansi::alternate_screen_enter);
  enter += ansi::autowrap_off;
  write_all(STDOUT_FILENO, enter);
  return true;
}

void give_back_terminal() { restore_now(); }

int window_change_descriptor() { return window_pipe[0]; }

bool take_window_changes() {
  bool changed = false;
  char bytes[64];
  while (read_some(window_pipe[0], bytes, sizeof bytes) > 0) changed = true;
  return changed;
}

WindowSize window_size() {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return WindowSize{};
  return WindowSize{size.ws_row, size.ws_col, size.ws_xpixel, size.ws_ypixel};
}

void ignore_interrupts(bool ignore) {
  for (int signal_number : {SIGINT, SIGQUIT}) {
    if (ignore) {
      install(signal_number, SIG_IGN, 0);
    } else {
      install(signal_number, on_ending_signal, ending_flags);
    }
  }
}

std::string size_message(WindowSize size) {
  return "Terminal is " + std::to_string(size.columns) + "x" + std::to_string(size.rows) +
         "; this program needs " + std::to_string(text_columns) + "x" + std::to_string(text_rows) +
         ".";
}

}  // namespace platform
