#include "platform/terminal/terminal_device.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/console.hpp"
#include "platform/system_io.hpp"
#include "platform/terminal/ansi.hpp"

namespace platform {
namespace {

// What the handlers need, set up before they are installed.
struct termios saved_settings {};
struct termios raw_mode {};
bool settings_saved = false;
// The program holds the terminal: every way out gives it back.
volatile sig_atomic_t terminal_taken = 0;
// A stop has given the terminal to the shell; going on takes it again.
volatile sig_atomic_t terminal_left = 0;
int window_pipe[2] = {-1, -1};
// The terminal of standard output opened once more, non-blocking: a handler writes to it
// what the terminal takes and never waits on a terminal that reads nothing (a stalled ssh).
int restore_descriptor = -1;

// The signals that end a program by default and may leave the terminal raw: the ones a
// user or the system sends, and the crash signals.
constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                  SIGBUS, SIGFPE,  SIGILL, SIGABRT};
// A signal ignored when the program started (nohup, a background job) stays ignored.
sigset_t inherited_ignored;
// The handlers run on a stack of their own (SA_ONSTACK): a crash by stack overflow leaves
// none on the program's stack.
constexpr int ending_flags = SA_RESETHAND | SA_ONSTACK;
constexpr int stop_flags = SA_RESTART | SA_ONSTACK;
alignas(16) char handler_stack[64 * 1024];

void install(int signal_number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  set_signal_action(signal_number, &action, nullptr);
}

// Async-signal-safe: write, tcsetattr. The handlers send what the terminal takes without
// waiting; the normal end waits until all is sent.
void send_restore(bool may_wait) {
  int descriptor = may_wait || restore_descriptor < 0 ? STDOUT_FILENO : restore_descriptor;
  write_all(descriptor, ansi::restore);
  set_terminal_settings(STDIN_FILENO, saved_settings);
}

void restore_now(bool may_wait) {
  if (!terminal_taken) return;
  terminal_taken = 0;
  send_restore(may_wait);
}

// A byte in the window-change pipe: the main loop draws the whole screen again. The pipe
// is non-blocking: when it is full, a redraw is already waiting.
void ask_for_redraw() {
  char byte = 1;
  write_all(window_pipe[1], std::string_view(&byte, 1));
}

// Raw mode and the alternate screen again after a stop, and a full redraw asked for. Only
// in the foreground: a program continued in the background would be stopped by the
// terminal for changing its settings; it takes the terminal when it is brought back.
void enter_again() {
  if (!terminal_taken || terminal_foreground_group(STDIN_FILENO) != own_process_group()) return;
  terminal_left = 0;
  set_terminal_settings(STDIN_FILENO, raw_mode);
  write_all(restore_descriptor < 0 ? STDOUT_FILENO : restore_descriptor, ansi::enter);
  ask_for_redraw();
}

void on_ending_signal(int signal_number) {
  restore_now(false);
  // SA_RESETHAND has put the default action back; the re-raised signal is delivered when
  // this handler returns, so the program ends as the signal says (status 128 + n).
  raise_signal(signal_number);
}

// Ctrl-Z (or kill -TSTP): the terminal goes back to the shell, the program stops as the
// default action would, and takes the terminal again when it goes on. Without a shell that
// could continue it (no job control) the stop is discarded and it goes on at once.
void on_stop_signal(int) {
  int saved_errno = errno;
  if (terminal_taken) {
    terminal_left = 1;
    send_restore(false);
  }
  install(SIGTSTP, SIG_DFL, 0);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  set_signal_mask(SIG_UNBLOCK, &stop, nullptr);
  raise_signal(SIGTSTP);
  set_signal_mask(SIG_BLOCK, &stop, nullptr);
  install(SIGTSTP, on_stop_signal, stop_flags);
  if (terminal_left) enter_again();
  errno = saved_errno;
}

// Whoever stopped the program (kill -STOP too), the shell has had the terminal since.
void on_continue_signal(int) {
  int saved_errno = errno;
  enter_again();
  errno = saved_errno;
}

void on_window_change(int) {
  int saved_errno = errno;
  ask_for_redraw();
  errno = saved_errno;
}

bool make_window_pipe() {
  if (window_pipe[0] >= 0) return true;
  if (!make_pipe(window_pipe, O_NONBLOCK | O_CLOEXEC)) return false;
  install(SIGWINCH, on_window_change, SA_RESTART);
  return true;
}

bool inherited_as_ignored(int signal_number) {
  struct sigaction current {};
  set_signal_action(signal_number, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

void install_unless_ignored(int signal_number, void (*handler)(int), int flags) {
  if (!sigismember(&inherited_ignored, signal_number)) install(signal_number, handler, flags);
}

void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  stack_t stack{};
  stack.ss_sp = handler_stack;
  stack.ss_size = sizeof handler_stack;
  set_signal_stack(stack);
  sigemptyset(&inherited_ignored);
  for (int signal_number : ending_signals) {
    if (inherited_as_ignored(signal_number)) sigaddset(&inherited_ignored, signal_number);
    install_unless_ignored(signal_number, on_ending_signal, ending_flags);
  }
  if (inherited_as_ignored(SIGTSTP)) sigaddset(&inherited_ignored, SIGTSTP);
  install_unless_ignored(SIGTSTP, on_stop_signal, stop_flags);
  install(SIGCONT, on_continue_signal, stop_flags);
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
  // way, Ctrl-Z stops it, and the handlers restore the terminal.
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  // read() returns at once with what is there; waiting is done by poll().
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  return settings;
}

// Everything but the settings themselves, shared by take_terminal and adopt_terminal.
bool prepare_handlers() {
  if (!make_window_pipe()) return false;
  if (restore_descriptor < 0) {
    restore_descriptor =
        open_file("/proc/self/fd/1", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  }
  raw_mode = raw_settings(saved_settings);
  install_handlers();
  return true;
}

}  // namespace

bool terminal_attached() { return is_terminal(STDIN_FILENO) && is_terminal(STDOUT_FILENO); }

bool take_terminal() {
  if (terminal_taken) return true;
  if (!settings_saved) {
    if (!terminal_settings(STDIN_FILENO, saved_settings)) return false;
    settings_saved = true;
  }
  if (!prepare_handlers()) return false;
  // Taken before the settings change, so that a signal arriving between the two restores.
  terminal_taken = 1;
  if (!set_terminal_settings(STDIN_FILENO, raw_mode)) {
    int saved_errno = errno;
    terminal_taken = 0;
    errno = saved_errno;
    return false;
  }
  write_all(STDOUT_FILENO, ansi::enter);
  return true;
}

bool adopt_terminal(std::span<const std::uint8_t> shell_settings) {
  if (terminal_taken || shell_settings.size() != sizeof saved_settings) return false;
  struct termios adopted {};
  std::memcpy(&adopted, shell_settings.data(), sizeof adopted);
  struct termios earlier = saved_settings;
  bool earlier_saved = settings_saved;
  saved_settings = adopted;
  settings_saved = true;
  if (!prepare_handlers()) {
    saved_settings = earlier;
    settings_saved = earlier_saved;
    return false;
  }
  terminal_taken = 1;
  // The program before left it raw; set again in case it was changed meanwhile.
  set_terminal_settings(STDIN_FILENO, raw_mode);
  return true;
}

std::vector<std::uint8_t> terminal_shell_settings() {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&saved_settings);
  return std::vector<std::uint8_t>(bytes, bytes + sizeof saved_settings);
}

void give_back_terminal() { restore_now(true); }

void lend_terminal() { terminal_taken = 0; }

void adopt_lent_terminal() {
  terminal_taken = 1;
  set_terminal_settings(STDIN_FILENO, raw_mode);
}

int window_change_descriptor() { return window_pipe[0]; }

bool take_window_changes() {
  bool changed = false;
  char bytes[64];
  while (read_some(window_pipe[0], bytes, sizeof bytes) > 0) changed = true;
  return changed;
}

WindowSize window_size() {
  struct winsize size {};
  if (!terminal_window_size(STDOUT_FILENO, size)) return WindowSize{};
  return WindowSize{size.ws_row, size.ws_col, size.ws_xpixel, size.ws_ypixel};
}

void ignore_interrupts(bool ignore) {
  for (int signal_number : {SIGINT, SIGQUIT}) {
    if (ignore) {
      install(signal_number, SIG_IGN, 0);
    } else {
      install_unless_ignored(signal_number, on_ending_signal, ending_flags);
    }
  }
}

std::string size_message(WindowSize size) {
  return "Terminal is " + std::to_string(size.columns) + "x" + std::to_string(size.rows) +
         "; this program needs " + std::to_string(text_columns) + "x" + std::to_string(text_rows) +
         ".";
}

}  // namespace platform
