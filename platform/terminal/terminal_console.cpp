#include "platform/terminal/terminal_console.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/disk.hpp"
#include "platform/local_date.hpp"
#include "platform/system_io.hpp"
#include "platform/terminal/ansi.hpp"
#include "platform/terminal/diff_renderer.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/terminal/terminal_device.hpp"

namespace platform {
namespace {

// A program that polls inkey() in a loop sleeps this long in poll() per empty read, so it
// uses no measurable CPU; a key that arrives ends the wait at once.
constexpr int idle_poll_milliseconds = 20;

// A terminal that reports no size (0 x 0, as serial lines do) is taken to be large enough:
// waiting for it to grow would never end.
bool large_enough(WindowSize size) {
  bool unknown = size.rows == 0 && size.columns == 0;
  return unknown || (size.rows >= text_rows && size.columns >= text_columns);
}

}  // namespace

TerminalOptions terminal_options_from_environment() {
  TerminalOptions options;
  const char* term = std::getenv("TERM");
  options.traits = terminal_traits(term != nullptr ? term : "");
  const char* marks = std::getenv("SUITE_FRAME_TITLE");
  options.frame_marks = marks != nullptr && std::strcmp(marks, "1") == 0;
  return options;
}

TerminalConsole::TerminalConsole(TerminalOptions options, std::optional<Screen> initial)
    : options_(std::move(options)), screen_(initial ? std::move(*initial) : Screen{}) {}

void TerminalConsole::cls() {
  screen_.cls();
  changed();
}

void TerminalConsole::color(Colour foreground, Colour background) {
  screen_.color(foreground, background);
}

void TerminalConsole::locate(int row, int column) {
  screen_.locate(row, column);
  changed();
}

void TerminalConsole::show_cursor(bool visible) {
  screen_.cursor_visible = visible;
  changed();
}

void TerminalConsole::print(std::string_view text) {
  screen_.print(text);
  changed();
}

void TerminalConsole::print_line(std::string_view text) {
  screen_.print_line(text);
  changed();
}

void TerminalConsole::screen_text() {
  screen_.screen_text();
  // A new screen: drawn in full, as a video mode switch would under DOS.
  shown_.reset();
  changed();
}

void TerminalConsole::screen_graphics() {
  screen_.screen_graphics();
  shown_.reset();
  changed();
}

void TerminalConsole::line(int x1, int y1, int x2, int y2, std::uint16_t style) {
  screen_.line(x1, y1, x2, y2, style);
  changed();
}

void TerminalConsole::send(std::string bytes) {
  if (options_.frame_marks) bytes += ansi::title("frame " + std::to_string(++frame_count_));
  write_all(STDOUT_FILENO, bytes);
}

void TerminalConsole::wait_while_too_small() {
  WindowSize size = window_size();
  if (large_enough(size)) return;
  while (!large_enough(size)) {
    std::string message(ansi::attributes_reset);
    message += ansi::screen_clear;
    message += ansi::cursor_to(1, 1);
    message += size_message(size);
    send(std::move(message));
    pollfd change{window_change_descriptor(), POLLIN, 0};
    while (!take_window_changes()) poll(&change, 1, -1);
    size = window_size();
  }
  shown_.reset();
  changed();
}

void TerminalConsole::flush() {
  if (take_window_changes()) {
    // The terminal may have rewrapped or cut what it showed: draw everything again.
    shown_.reset();
    changed();
  }
  if (!shown_) wait_while_too_small();
  if (!dirty_) return;
  ImageFlush image = chart_images_.flush(screen_, !shown_, input_);
  TerminalFrame next = image.shows_image ? image_text_frame() : compose_frame(screen_);
  std::string bytes = render_frame(shown_ ? &*shown_ : nullptr, next, options_.traits);
  bytes += image.bytes;
  if (!bytes.empty()) send(std::move(bytes));
  shown_ = next;
  dirty_ = false;
}

bool TerminalConsole::read_waiting_input() {
  char bytes[256];
  ssize_t got = read_some(STDIN_FILENO, bytes, sizeof bytes);
  if (got <= 0) return false;
  input_.append(bytes, static_cast<std::size_t>(got));
  last_input_ = Clock::now();
  return true;
}

void TerminalConsole::wait_for_input(int milliseconds) {
  pollfd descriptors[2] = {{STDIN_FILENO, POLLIN, 0}, {window_change_descriptor(), POLLIN, 0}};
  int ready = poll(descriptors, 2, milliseconds);
  if (ready <= 0) return;  // timeout, or a signal: the caller looks again
  if (descriptors[1].revents != 0) flush();
  if (descriptors[0].revents == 0 || read_waiting_input()) return;
  // Readable with nothing to read, or an error: the terminal is gone. End as a hangup
  // would, restoring what can be restored.
  raise(SIGHUP);
  std::exit(EXIT_FAILURE);
}

std::string TerminalConsole::next_key() {
  while (!input_.empty()) {
    auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_input_);
    bool paused = elapsed.count() >= escape_wait_milliseconds;
    DecodedInput decoded = decode_input(input_, paused);
    if (decoded.kind == DecodedInput::Kind::need_more) {
      wait_for_input(escape_wait_milliseconds - static_cast<int>(elapsed.count()));
      continue;
    }
    input_.erase(0, decoded.consumed);
    if (decoded.kind == DecodedInput::Kind::key) return decoded.key;
  }
  return "";
}

std::string TerminalConsole::inkey() {
  flush();
  read_waiting_input();
  if (input_.empty()) wait_for_input(idle_poll_milliseconds);
  return next_key();
}

std::string TerminalConsole::wait_key() {
  flush();
  read_waiting_input();
  while (true) {
    std::string key = next_key();
    if (!key.empty()) return key;
    wait_for_input(-1);
  }
}

void TerminalConsole::beep() {
  flush();
  write_all(STDOUT_FILENO, ansi::bell);
}

void TerminalConsole::pause_seconds(int seconds) {
  flush();
  auto deadline = Clock::now() + std::chrono::seconds(seconds);
  read_waiting_input();
  while (input_.empty()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    wait_for_input(static_cast<int>(left.count()) + 1);
  }
}

std::string TerminalConsole::system_date() {
  return options_.now ? date_text(*options_.now) : local_date();
}

UtcTime TerminalConsole::utc_now() { return options_.now ? *options_.now : system_utc_now(); }

void TerminalConsole::give_back() {
  // Frames count from 1 in every program: the mark is set back, so that the next
  // program's first frame changes the title.
  if (options_.frame_marks) write_all(STDOUT_FILENO, ansi::title("frame 0"));
  write_all(STDOUT_FILENO, chart_images_.leave());
  give_back_terminal();
  // A data file that was refused (a symlink, FIFO, device or case twin) is named once the
  // terminal is the shell's again.
  for (const std::string& refused : take_refused_files()) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, refused.c_str());
  }
}

void TerminalConsole::take_back() {
  take_terminal();
  shown_.reset();
  changed();
}

}  // namespace platform
