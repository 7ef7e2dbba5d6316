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
#include "platform/screen.hpp"
#include "platform/terminal/chart_images.hpp"
#include "platform/terminal/diff_renderer.hpp"
#include "platform/terminal/screen_handover.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "platform/terminal/terminal_frame.hpp"

namespace platform {

struct TerminalOptions {
  TerminalTraits traits;     // from TERM
  bool frame_marks = false;  // SUITE_FRAME_TITLE=1: each flush sets the title "frame N"
  FrameStyle style;          // UTF-8 or ASCII, and the drawing of the chart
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

  void beep() override;
  void pause_seconds(int seconds) override;
  std::string system_date() override;
  UtcTime utc_now() override;

  // Sets the terminal up: takes it as the program of the suite before left it (raw, on
  // the screen it handed over), or takes it anew. False when it cannot be set up.
  bool take_over_terminal(const std::optional<Handover>& start);
  // Brings the terminal up to date with the screen. Waits here while the window is
  // smaller than 80 x 25.
  void flush();
  // What the next program gets: the screen, and with `keep_terminal` (a program of the
  // suite) the keys not used yet and the terminal as it is, raw on this screen, which is
  // flushed first.
  Handover handover_for_next(bool keep_terminal, bool parent_waits);
  // The terminal stays as it is for the next program of the suite, started in this one's
  // place or run as a child that this one waits for (lent: nothing restores it or takes
  // it on a signal until it is taken back).
  void pass_terminal_on();
  void lend_terminal();
  // Restores the terminal for the shell or the next program, and then names on standard
  // error the data files that were refused (a symlink, FIFO, device or case twin).
  void give_back();
  // True when such a note waits: the terminal then goes back to the shell, so that the note
  // is seen, also between programs of the suite.
  bool has_notes_for_the_shell();
  // Takes the terminal again after a child has run on it: as the child handed it back
  // (its final screen shown, its unused keys), or anew, with `unread` the keys again and
  // the whole screen drawn at the next flush.
  void take_back(std::optional<Handover> handed_back, std::string unread);
  // At the end of the program: hands the screen back to the program of the suite that
  // waits for this one (unless `may_hand_back` is false), or restores the terminal for
  // the shell.
  void finish(bool may_hand_back);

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
  Clock::time_point last_input_{};
  // A program of the suite waits for this one and takes its final screen back.
  bool hand_back_at_end_ = false;
  std::vector<std::string> notes_;
};

}  // namespace platform
