#include "platform/terminal/terminal_console.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/local_date.hpp"
#include "platform/system_io.hpp"
#include "platform/terminal/ansi.hpp"
#include "platform/terminal/diff_renderer.hpp"
#include "platform/terminal/folded_frame.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/terminal/terminal_capabilities.hpp"

namespace platform {
namespace {

// A program that polls inkey() in a loop sleeps this long in poll() per empty read, so it
// uses no measurable CPU; a key that arrives ends the wait at once.
constexpr int idle_poll_milliseconds = 20;
constexpr int full_height_wait_milliseconds = 100;
// While a program works without waiting (an import, the chart drawn hour by hour), what
// changed is flushed at most this often: the screen is never older than that, and the
// work is not slowed by drawing every step.
constexpr std::int64_t work_flush_milliseconds = 50;

// The time for that bound, from the coarse monotonic clock: a few milliseconds of
// resolution, enough for 50 ms, and much cheaper to read than the exact clock, which
// would cost an import a noticeable part of its time (it changes the screen several times
// a record).
std::int64_t coarse_milliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// A terminal that reports no size (0 x 0, as serial lines do) is taken to be large enough:
// waiting for it to grow would never end.
bool large_enough(WindowSize size) {
  bool unknown = size.rows == 0 && size.columns == 0;
  // 24 rows show the screen with one row left out (folded_frame.hpp).
  return unknown || (size.rows >= text_rows - 1 && size.columns >= text_columns);
}

// The terminal is gone (its input hung up): end as a hangup would, restoring what can be
// restored.
[[noreturn]] void end_on_hangup() {
  raise_signal(SIGHUP);
  std::exit(EXIT_FAILURE);
}

}  // namespace

TerminalOptions terminal_options_from_environment() {
  TerminalOptions options;
  if (const char* term = std::getenv(term_variable)) options.term = term;
  options.traits = terminal_traits(options.term.value_or(""));
  const char* marks = std::getenv(frame_title_variable);
  options.frame_marks = marks != nullptr && std::strcmp(marks, "1") == 0;
  options.style.utf8 =
      shows_utf8(std::getenv(force_utf8_variable), std::getenv(locale_variables[0]),
                 std::getenv(locale_variables[1]), std::getenv(locale_variables[2]));
  options.style.chart = character_chart_drawing(options.traits.linux_console, options.style.utf8);
  options.chart_setting =
      chart_drawing_named(std::getenv(std::string(chart_drawing_variable).c_str()));
  return options;
}

TerminalConsole::TerminalConsole(TerminalOptions options, std::optional<Handover> start)
    : options_(std::move(options)),
      chart_images_(options_.traits.linux_console, options_.style.chart, options_.chart_setting),
      next_work_flush_(coarse_milliseconds() + work_flush_milliseconds),
      last_input_(Clock::now()) {
  if (!start) return;
  screen_ = std::move(start->screen);
  input_ = std::move(start->unread_input);
}

void TerminalConsole::trust_shown_screen() {
  WindowSize size = window_size();
  if (!large_enough(size)) return;
  window_rows_ = size.rows;
  shown_ = frame_of(screen_);
  dirty_ = false;
}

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

// A mode switch gives a new screen; the difference to what the terminal shows is sent as
// for any other change, so the terminal is never cleared in between.
void TerminalConsole::screen_text() {
  screen_.screen_text();
  changed();
}

void TerminalConsole::screen_graphics() {
  screen_.screen_graphics();
  changed();
}

void TerminalConsole::line(int x1, int y1, int x2, int y2, std::uint16_t style) {
  screen_.line(x1, y1, x2, y2, style);
  changed();
}

void TerminalConsole::changed() {
  dirty_ = true;
  if (coarse_milliseconds() >= next_work_flush_) flush_without_waiting();
}

void TerminalConsole::send(std::string bytes) {
  if (options_.frame_marks) bytes += ansi::title("frame " + std::to_string(++frame_count_));
  write_all(STDOUT_FILENO, bytes);
}

void TerminalConsole::show_size_message(WindowSize size) {
  std::string message(ansi::attributes_reset);
  message += ansi::screen_clear;
  message += ansi::cursor_to(1, 1);
  message += size_message(size);
  message += ansi::cursor_to(2, 1);
  message += size_advice;
  send(std::move(message));
  size_message_shown_ = true;
}

bool TerminalConsole::window_fits() {
  if (take_window_changes()) {
    // The terminal may have rewrapped or cut what it showed, or another program has used
    // it (a stop): draw everything again.
    shown_.reset();
    dirty_ = true;
    size_message_shown_ = false;
  }
  if (shown_) return true;
  WindowSize size = window_size();
  if (size.rows == text_rows - 1 && !asked_for_full_height_) size = ask_for_full_height();
  window_rows_ = size.rows;
  if (large_enough(size)) return true;
  if (!size_message_shown_) show_size_message(size);
  return false;
}

// A window one row short is asked, once, to grow to 25 rows; a terminal that does so
// answers with a new size soon (within 100 ms), and one that does not leaves the screen
// folded into 24 rows.
WindowSize TerminalConsole::ask_for_full_height() {
  asked_for_full_height_ = true;
  write_all(STDOUT_FILENO, ansi::window_size_request);
  pollfd change{window_change_descriptor(), POLLIN, 0};
  auto deadline = Clock::now() + std::chrono::milliseconds(full_height_wait_milliseconds);
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || poll_descriptors(&change, 1, static_cast<int>(left.count())) > 0) break;
  }
  // The change is taken here: this size is the one drawn for.
  take_window_changes();
  return window_size();
}

void TerminalConsole::wait_for_window_change() {
  pollfd descriptors[2] = {{window_change_descriptor(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  while (true) {
    if (poll_descriptors(descriptors, 2, -1) <= 0) continue;  // a signal: look again
    if (descriptors[1].revents != 0) drop_typed_keys();
    if (descriptors[0].revents != 0) return;
  }
}

void TerminalConsole::drop_typed_keys() {
  // Keys typed at the size message would act blindly on a screen nobody saw: they are
  // dropped, with a beep to say so.
  char bytes[256];
  ssize_t got = read_some(STDIN_FILENO, bytes, sizeof bytes);
  if (got <= 0) end_on_hangup();
  write_all(STDOUT_FILENO, ansi::bell);
}

TerminalFrame TerminalConsole::frame_of(const Screen& screen) const {
  return fold_frame(
      compose_frame(screen, FrameStyle{options_.style.utf8, chart_images_.cell_drawing()}),
      window_rows_);
}

void TerminalConsole::draw() {
  if (!dirty_) return;
  chart_images_.set_window_rows(window_rows_);
  ImageFlush image = chart_images_.flush(screen_, !shown_, input_);
  TerminalFrame next =
      image.shows_image ? fold_frame(image_text_frame(), window_rows_) : frame_of(screen_);
  std::string bytes = render_frame(shown_ ? &*shown_ : nullptr, next, options_.traits);
  bytes += image.bytes;
  if (!bytes.empty()) send(std::move(bytes));
  shown_ = next;
  dirty_ = false;
}

void TerminalConsole::flush_without_waiting() {
  next_work_flush_ = coarse_milliseconds() + work_flush_milliseconds;
  if (window_fits()) draw();
}

void TerminalConsole::flush() {
  while (!window_fits()) wait_for_window_change();
  draw();
  next_work_flush_ = coarse_milliseconds() + work_flush_milliseconds;
}

std::string_view TerminalConsole::unread() const {
  return std::string_view(input_).substr(input_start_);
}

void TerminalConsole::take_unread(std::string bytes) {
  input_ = std::move(bytes);
  input_start_ = 0;
}

bool TerminalConsole::read_waiting_input() {
  char bytes[4096];
  ssize_t got = read_some(STDIN_FILENO, bytes, sizeof bytes);
  if (got <= 0) return false;
  // Used keys are dropped only here, when more come: a long paste costs each key once.
  input_.erase(0, input_start_);
  input_start_ = 0;
  input_.append(bytes, static_cast<std::size_t>(got));
  last_input_ = Clock::now();
  return true;
}

void TerminalConsole::wait_for_input(int milliseconds) {
  flush();
  pollfd descriptors[2] = {{STDIN_FILENO, POLLIN, 0}, {window_change_descriptor(), POLLIN, 0}};
  int ready = poll_descriptors(descriptors, 2, milliseconds);
  next_work_flush_ = coarse_milliseconds() + work_flush_milliseconds;
  if (ready <= 0) return;  // timeout, or a signal: the caller looks again
  if (descriptors[1].revents != 0) flush();
  if (descriptors[0].revents == 0 || read_waiting_input()) return;
  // Readable with nothing to read, or an error: the terminal is gone.
  end_on_hangup();
}

std::string TerminalConsole::next_key() {
  while (true) {
    if (unread().empty() && !read_waiting_input()) return "";
    auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_input_);
    bool paused = elapsed.count() >= escape_wait_milliseconds;
    DecodedInput decoded = decode_input(unread(), paused);
    if (decoded.kind == DecodedInput::Kind::need_more) {
      if (!read_waiting_input()) {
        wait_for_input(escape_wait_milliseconds - static_cast<int>(elapsed.count()));
      }
      continue;
    }
    input_start_ += decoded.consumed;
    if (decoded.kind == DecodedInput::Kind::paste_begins) paste_gate_.paste_begins();
    if (decoded.kind == DecodedInput::Kind::paste_ends) paste_gate_.paste_ends();
    if (decoded.kind != DecodedInput::Kind::key) continue;
    PasteGate::Verdict verdict = paste_gate_.take(decoded.key);
    if (verdict == PasteGate::Verdict::pass) return decoded.key;
    if (verdict == PasteGate::Verdict::drop_and_beep) beep();
  }
}

std::string TerminalConsole::inkey() {
  std::string key = next_key();
  if (!key.empty()) return key;
  wait_for_input(idle_poll_milliseconds);
  return next_key();
}

std::string TerminalConsole::wait_key() {
  while (true) {
    std::string key = next_key();
    if (!key.empty()) return key;
    wait_for_input(-1);
  }
}

void TerminalConsole::beep() {
  // The screen the beep is about is shown first, unless keys are waiting (a paste of
  // refused keys would otherwise draw a frame per beep).
  if (unread().empty()) flush_without_waiting();
  write_all(STDOUT_FILENO, ansi::bell);
}

void TerminalConsole::pause_seconds(int seconds) {
  flush();
  auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (unread().empty() && !read_waiting_input()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    wait_for_input(static_cast<int>(left.count()) + 1);
  }
}

std::string TerminalConsole::system_date() {
  return options_.now ? date_text(*options_.now) : local_date();
}

UtcTime TerminalConsole::utc_now() { return options_.now ? *options_.now : system_utc_now(); }

void TerminalConsole::reset_frame_mark() {
  // Frames count from 1 in every program: the mark is set back, so that the next
  // program's first frame changes the title.
  if (options_.frame_marks) write_all(STDOUT_FILENO, ansi::title("frame 0"));
}

// Images are removed before the terminal changes hands: a kitty image would stay.
void TerminalConsole::leave_images() { write_all(STDOUT_FILENO, chart_images_.leave()); }

void TerminalConsole::leave_terminal() {
  reset_frame_mark();
  leave_images();
}

Handover TerminalConsole::screen_for_next(bool keep_terminal) {
  Handover handover;
  if (keep_terminal) {
    flush_without_waiting();
    handover.terminal_kept = true;
    // An image is no frame of cells: the next program draws a graphics screen anew.
    handover.screen_shown = shown_.has_value() && !dirty_ && screen_.mode == ScreenMode::text;
    handover.unread_input = std::string(unread());
  }
  handover.screen = screen_;
  return handover;
}

void TerminalConsole::draw_anew(const Screen* shown, std::string unread) {
  dirty_ = true;
  size_message_shown_ = false;
  shown_.reset();
  if (shown != nullptr) shown_ = frame_of(*shown);
  take_unread(std::move(unread));
}

}  // namespace platform
