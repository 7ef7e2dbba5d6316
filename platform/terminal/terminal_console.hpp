#pragma once
// The Console on a real terminal. The program draws into a Screen, which is flushed:
// composed into a terminal frame and sent as the difference to what the terminal shows,
// in one write. A flush comes before every wait (a key read that finds no key, a pause)
// and, while the program works without waiting, at most every few hundredths of a second,
// so that its progress shows as it goes.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.hpp"
#include "platform/pasted_text.hpp"
#include "platform/screen.hpp"
#include "platform/terminal/chart_images.hpp"
#include "platform/terminal/diff_renderer.hpp"
#include "platform/terminal/screen_handover.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "platform/terminal/terminal_frame.hpp"

namespace platform {

// The environment's settings of the terminal, read once at the start.
struct TerminalOptions {
  std::optional<std::string> term;  // TERM, nothing when it is not set
  TerminalTraits traits;            // from TERM
  bool frame_marks = false;         // SUITE_FRAME_TITLE=1: each flush sets the title "frame N"
  FrameStyle style;                 // UTF-8 or ASCII, and the drawing of the chart
  // SUITE_CHART: the drawing of the chart asked for, if any.
  std::optional<ChartDrawing> chart_setting;
  // SUITE_NOW: the time that stands in for the clock.
  std::optional<UtcTime> now;
};

// The options the environment asks for.
TerminalOptions terminal_options_from_environment();

class TerminalConsole : public Console {
 public:
  // `start`: what the program before handed over, if anything.
  TerminalConsole(TerminalOptions options, std::optional<Handover> start);

  void cls() override;
  void color(Colour foreground, Colour background) override;
  void locate(int row, int column) override;
  void show_cursor(bool visible) override;
  void print(std::string_view text) override;
  void print_line(std::string_view text) override;
  int cursor_row() const override { return screen_.row; }
  int cursor_column() const override { return screen_.column; }

  void screen_text() override;
  void screen_graphics() override;
  ScreenMode screen_mode() const override { return screen_.mode; }
  void line(int x1, int y1, int x2, int y2, std::uint16_t style) override;

  std::string inkey() override;
  std::string wait_key() override;
  void set_text_field(bool open) override { paste_gate_.set_field_open(open); }

  void beep() override;
  void pause_seconds(int seconds) override;
  std::string system_date() override;
  UtcTime utc_now() override;

  // Brings the terminal up to date with the screen. Waits here while the window is
  // smaller than 80 x 25.
  void flush();

  // For the terminal's session (terminal_session.hpp), which decides when the terminal
  // changes hands. The terminal already shows the screen handed over at the start (when
  // the window is large enough to have shown it whole).
  void trust_shown_screen();
  // The screen for the next program, and with `keep_terminal` the keys not used yet and
  // whether the terminal shows the screen exactly (it is flushed first).
  Handover screen_for_next(bool keep_terminal);
  // Takes what the terminal will show off it before it changes hands: the frame mark
  // and any image.
  void leave_terminal();
  // After another program has used the terminal: it shows `shown` (nullptr: unknown, the
  // whole screen is drawn at the next flush), and `unread` are the keys not used yet.
  void draw_anew(const Screen* shown, std::string unread);

 private:
  using Clock = std::chrono::steady_clock;

  // Something on the screen changed; flushed now when the program has worked for a while
  // without waiting.
  void changed();
  // Flushes unless the window is too small; never waits.
  void flush_without_waiting();
  // True when the window is large enough to draw in; otherwise says so on the terminal.
  bool window_fits();
  void show_size_message(WindowSize size);
  // Waits for the window to change size; keys typed meanwhile are dropped.
  void wait_for_window_change();
  void drop_typed_keys();
  // The frame of cells that shows `screen` on this terminal.
  TerminalFrame frame_of(const Screen& screen) const;
  WindowSize ask_for_full_height();
  void draw();
  void leave_images();
  void send(std::string bytes);
  void reset_frame_mark();
  // Waits up to `milliseconds` (-1: without end) for input or a window change, after a
  // flush; reads what came.
  void wait_for_input(int milliseconds);
  // Takes what has come from the keyboard; false when nothing had.
  bool read_waiting_input();
  // The keyboard bytes read but not used yet.
  std::string_view unread() const;
  void take_unread(std::string bytes);
  // The next key of the bytes read so far ("" when there is none), waiting out the Esc
  // wait when the bytes so far begin a sequence.
  std::string next_key();

  TerminalOptions options_;
  Screen screen_;
  std::optional<TerminalFrame> shown_;  // nullopt: the terminal's content is unknown
  ChartImages chart_images_;
  bool dirty_ = true;
  bool size_message_shown_ = false;
  long frame_count_ = 0;
  std::int64_t next_work_flush_ = 0;  // coarse milliseconds
  // Keyboard bytes; those before input_start_ have been used.
  std::string input_;
  std::size_t input_start_ = 0;
  PasteGate paste_gate_;
  // The window's rows as last measured (24 folds the screen), and whether a window of 24
  // rows has been asked to grow.
  int window_rows_ = text_rows;
  bool asked_for_full_height_ = false;
  Clock::time_point last_input_{};
};

}  // namespace platform
