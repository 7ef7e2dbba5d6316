/*
 * Keeps the screen in memory: a grid of cells, a pixel surface, a cursor and the current colours.
 * Text goes through put_character(), which writes at the cursor and moves it on, while line() sets
 * pixels directly. Rows and columns count from 1 and pixels from 0. The mode decides how many
 * columns are in use and what cls() clears, so it is set before cls() is called.
 */
#include "platform/screen.hpp"

#include <algorithm>
#include <cstdlib>

namespace platform {

int Screen::columns() const {
  return mode == ScreenMode::text ? text_columns : graphics_text_columns;
}

// The bounds are checked by at(): row 0 becomes a huge index after the cast and throws
// std::out_of_range.
const Cell& Screen::cell(int cell_row, int cell_column) const {
  return cells.at(static_cast<std::size_t>(cell_row - 1))
      .at(static_cast<std::size_t>(cell_column - 1));
}

bool Screen::pixel(int x, int y) const {
  if (x < 0 || x >= graphics_width || y < 0 || y >= graphics_height) return false;
  return pixels[static_cast<std::size_t>(y) * graphics_width + x] != 0;
}

void Screen::cls() {
  Cell blank{' ', static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background)};
  if (mode == ScreenMode::graphics) {
    // Graphics mode clears to the default cell, not to the current colours.
    blank = Cell{};
    std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
  }
  for (auto& cells_of_row : cells) cells_of_row.fill(blank);
  row = 1;
  column = 1;
}

void Screen::color(Colour new_foreground, Colour new_background) {
  foreground = static_cast<int>(new_foreground) & 15;
  background = static_cast<int>(new_background) & 15;
}

void Screen::locate(int new_row, int new_column) {
  row = std::clamp(new_row, 1, text_rows);
  column = std::clamp(new_column, 1, columns());
}

// Past the last column the cursor wraps to the next row; on the bottom row it stays there, as only
// new_line() scrolls.
void Screen::put_character(std::uint8_t character) {
  Cell& target = cells[row - 1][column - 1];
  target.character = character;
  if (mode == ScreenMode::text) {
    target.foreground = static_cast<std::uint8_t>(foreground);
    target.background = static_cast<std::uint8_t>(background);
  }
  if (column < columns()) {
    ++column;
  } else {
    column = 1;
    if (row < text_rows) ++row;
  }
}

void Screen::print(std::string_view text) {
  for (char c : text) put_character(static_cast<std::uint8_t>(c));
}

void Screen::new_line() {
  column = 1;
  if (row < text_rows) {
    ++row;
    return;
  }
  // The top row travels to the bottom and the others move up by one; the old top row is then
  // blanked for reuse.
  std::rotate(cells.begin(), cells.begin() + 1, cells.end());
  Cell blank{' ', static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background)};
  cells.back().fill(blank);
}

void Screen::print_line(std::string_view text) {
  print(text);
  new_line();
}

void Screen::screen_text() {
  mode = ScreenMode::text;
  // The colours come before cls(), which fills the cells with them.
  foreground = 7;
  background = 0;
  cls();
}

void Screen::screen_graphics() {
  mode = ScreenMode::graphics;
  cls();
}

void Screen::line(int x1, int y1, int x2, int y2, std::uint16_t style) {
  if (mode != ScreenMode::graphics) return;
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int steps = std::max(dx, dy);
  int bit = 15;
  for (int i = 0; i <= steps; ++i) {
    // Each step moves one pixel along the longer axis; the other axis follows by rounding.
    int x = steps == 0 ? x1 : x1 + ((x2 - x1) * i * 2 + (x2 >= x1 ? steps : -steps)) / (2 * steps);
    // Adding half a step with the sign of the direction rounds to the nearest pixel, as integer
    // division cuts towards zero. From y 0 to 3 in 6 steps, i = 1 gives (6 + 6) / 12 = 1. With no
    // steps the division is skipped and one point is drawn.
    int y = steps == 0 ? y1 : y1 + ((y2 - y1) * i * 2 + (y2 >= y1 ? steps : -steps)) / (2 * steps);
    // The style is read from bit 15 down and starts again after 16 pixels: 0xF0F0 draws four and
    // skips four. Points off the surface use up their bit too.
    bool on = (style >> bit) & 1;
    bit = bit == 0 ? 15 : bit - 1;
    if (on && x >= 0 && x < graphics_width && y >= 0 && y < graphics_height) {
      pixels[static_cast<std::size_t>(y) * graphics_width + x] = 1;
    }
  }
}

}  // namespace platform
