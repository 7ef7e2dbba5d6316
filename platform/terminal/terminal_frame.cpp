#include "platform/terminal/terminal_frame.hpp"

#include <string>

#include "platform/cp437.hpp"

namespace platform {
namespace {

constexpr char32_t braille_blank = 0x2800;
// Dot bits of a braille cell by dot column (0, 1) and dot row (0 to 3).
constexpr std::uint8_t braille_dot[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
constexpr int pixels_per_terminal_column = 4;  // 2 dots of 2 pixels
constexpr int pixels_per_terminal_row = 8;     // 4 dots of 2 pixels

// The UTF-8 forms of the 256 braille glyphs U+2800 to U+28FF, by their dot bits.
const std::array<std::string, 256>& braille_glyphs() {
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> table;
    for (int bits = 0; bits < 256; ++bits) {
      char32_t code_point = braille_blank + static_cast<char32_t>(bits);
      table[bits] = {static_cast<char>(0xE0 | (code_point >> 12)),
                     static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (code_point & 0x3F))};
    }
    return table;
  }();
  return glyphs;
}

bool block_set(const Screen& screen, int x, int y) {
  return screen.pixel(x, y) || screen.pixel(x + 1, y) || screen.pixel(x, y + 1) ||
         screen.pixel(x + 1, y + 1);
}

TerminalCell graphics_cell(const Screen& screen, int row, int column) {
  const Cell& text = screen.cell(row, (column + 1) / 2);
  TerminalCell out{" ", text.foreground, text.background};
  if (text.character != ' ') {
    if (column % 2 == 1) out.glyph = cp437_to_utf8(text.character);
    return out;
  }
  std::string_view braille = braille_cell(screen, row, column);
  // No dots: a plain blank, which every font has.
  if (braille != braille_glyphs()[0]) out.glyph = braille;
  return out;
}

}  // namespace

std::string_view braille_cell(const Screen& screen, int row, int column) {
  int left = (column - 1) * pixels_per_terminal_column;
  int top = (row - 1) * pixels_per_terminal_row;
  std::uint8_t bits = 0;
  for (int dot_column = 0; dot_column < 2; ++dot_column) {
    for (int dot_row = 0; dot_row < 4; ++dot_row) {
      if (block_set(screen, left + 2 * dot_column, top + 2 * dot_row)) {
        bits |= braille_dot[dot_column][dot_row];
      }
    }
  }
  return braille_glyphs()[bits];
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
        out = TerminalCell{cp437_to_utf8(cell.character), cell.foreground, cell.background};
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
