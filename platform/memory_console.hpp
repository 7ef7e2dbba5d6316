#pragma once
// A console that only draws: a memory screen of cells and the 320 x 200 pixel surface with
// its 40 x 25 text grid, and no keyboard, no sound and no waiting. What a program draws
// without a terminal (the chart export) is drawn here; the test backend adds its keys and
// clock to it.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/screen.hpp"

namespace platform {

class MemoryConsole : public Console {
 public:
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

  // No key is ever waiting, and none comes: both give "".
  std::string inkey() override { return ""; }
  std::string wait_key() override { return ""; }
  // No key, so no paste either.
  void set_text_field(bool) override {}
  // Nothing to hear and nothing to wait for.
  void beep() override {}
  void pause_seconds(int) override {}
  // The machine's date and time.
  std::string system_date() override;
  UtcTime utc_now() override;

  const Screen& screen() const { return screen_; }

 protected:
  Screen screen_;
};

}  // namespace platform
