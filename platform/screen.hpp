#pragma once
// The screen as a program of the suite sees it, the same for both backends: 25 x 80 text
// cells with the current colours, cursor and mode, and in graphics mode the 320 x 200
// pixel surface with its 40 x 25 text grid. The backends differ only in what they do
// with it: the virtual one lets tests look at it, the terminal one draws it.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/console.hpp"

namespace platform {

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  ScreenMode mode = ScreenMode::text;
  std::array<std::array<Cell, text_columns>, text_rows> cells{};
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(graphics_width * graphics_height, 0);
  int row = 1, column = 1;
  int foreground = 7, background = 0;
  bool cursor_visible = true;

  // 80 in text mode, 40 in graphics mode.
  int columns() const;
  const Cell& cell(int cell_row, int cell_column) const;
  bool pixel(int x, int y) const;

  void cls();
  void color(Colour new_foreground, Colour new_background);
  void locate(int new_row, int new_column);
  void print(std::string_view text);
  void print_line(std::string_view text);
  void screen_text();
  void screen_graphics();
  void line(int x1, int y1, int x2, int y2, std::uint16_t style);

 private:
  void put_character(std::uint8_t character);
  void new_line();
};

}  // namespace platform
