#pragma once
// The Console on a real terminal. The program draws into a Screen; at every key read and
// every pause the screen is flushed: composed into a terminal frame and sent as the
// difference to what the terminal shows, in one write.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/screen.hpp"
#include "platform/terminal/chart_images.hpp"
#include "platform/terminal/diff_renderer.hpp"
#include "platform/terminal/terminal_frame.hpp"

namespace platform {

struct TerminalOptions {
  TerminalTraits traits;     // from TERM
  bool frame_marks = false;  // SUITE_FRAME_TITLE=1: each flush sets the title "frame N"
  // SUITE_NOW: the time that stands in for the clock.
  std::optional<UtcTime> now;
};

// The options the environment asks for.
TerminalOptions terminal_options_from_environment();

class TerminalConsole : public Console {
 public:
  TerminalConsole(TerminalOptions options, std::optional<Screen> initial);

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

  // Brings the terminal up to date with the screen. Waits here while the window is
  // smaller than 80 x 25.
  void flush();
  // What the program has drawn, as it is handed over to the next program.
  const Screen& screen() const { return screen_; }
  // Restores the terminal for the shell or the next program.
  void give_back();
  // Takes the terminal again after another program has run on it; the next flush draws
  // the whole screen.
  void take_back();

 private:
  using Clock = std::chrono::steady_clock;

  void changed() { dirty_ = true; }
  void wait_while_too_small();
  void send(std::string bytes);
  // Waits up to `milliseconds` (-1: without end) for input or a window change; reads what
  // came.
  void wait_for_input(int milliseconds);
  // Takes what has come from the keyboard; false when nothing had.
  bool read_waiting_input();
  // The next key of the bytes read so far ("" when there is none), waiting out the Esc
  // wait when the bytes so far begin a sequence.
  std::string next_key();

  TerminalOptions options_;
  Screen screen_;
  std::optional<TerminalFrame> shown_;  // nullopt: the terminal's content is unknown
  ChartImages chart_images_{options_.traits.linux_console};
  bool dirty_ = true;
  long frame_count_ = 0;
  std::string input_;
  Clock::time_point last_input_{};
};

}  // namespace platform
