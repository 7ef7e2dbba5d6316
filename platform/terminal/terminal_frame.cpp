#include "platform/terminal/terminal_frame.hpp"

#include "platform/terminal/cp437.hpp"

namespace platform {
namespace {

constexpr char32_t braille_blank = 0x2800;
// Dot bits of a braille cell by dot column (0, 1) and dot row (0 to 3).
constexpr std::uint8_t braille_dot[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
constexpr int pixels_per_terminal_column = 4;  // 2 dots of 2 pixels
constexpr int pixels_per_terminal_row = 8;     // 4 dots of 2 pixels

bool block_set(const Screen& screen, int x, int y) {
  return screen.pixel(x, y) || screen.pixel(x + 1, y) || screen.pixel(x, y + 1) ||
         screen.pixel(x + 1, y + 1);
}

TerminalCell graphics_cell(const Screen& screen, int row, int column) {
  const Cell& text = screen.cell(row, (column + 1) / 2);
  TerminalCell out{U' ', text.foreground, text.background};
  if (text.character != ' ') {
    if (column % 2 == 1) out.glyph = cp437_code_point(text.character);
    return out;
  }
  char32_t braille = braille_cell(screen, row, column);
  if (braille != braille_blank) out.glyph = braille;
  return out;
}

}  // namespace

char32_t braille_cell(const Screen& screen, int row, int column) {
  int left = (column - 1) * pixels_per_terminal_column;
  int top = (row - 1) * pixels_per_terminal_row;
  char32_t glyph = braille_blank;
  for (int dot_column = 0; dot_column < 2; ++dot_column) {
    for (int dot_row = 0; dot_row < 4; ++dot_row) {
      if (block_set(screen, left + 2 * dot_column, top + 2 * dot_row)) {
        glyph |= braille_dot[dot_column][dot_row];
      }
    }
  }
  return glyph;
}

TerminalFrame compose_frame(const Screen& screen) {
  TerminalFrame frame;
  for (int row = 1; row <= text_rows; ++row) {
    for (int column = 1; column <= text_columns; ++column) {
      TerminalCell& out = frame.cells[row - 1][column - 1];
      if (screen.mode == ScreenMode::graphics) {
        out = graphics_cell(screen, row, column);
      } else {
        const Cell& cell = screen.cell(row, column);
        out = TerminalCell{cp437_code_point(cell.character), cell.foreground, cell.background};
      }
    }
  }
  frame.cursor_row = screen.row;
  if (screen.mode == ScreenMode::graphics) {
    // The graphics screen shows no cursor; its place is the first column of the text cell.
    frame.cursor_column = 2 * screen.column - 1;
    frame.cursor_visible = false;
  } else {
    frame.cursor_column = screen.column;
    frame.cursor_visible = screen.cursor_visible;
  }
  return frame;
}

}  // namespace platform
