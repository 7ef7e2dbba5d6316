/*
 * Turns a whole screen into what the terminal must show, cell by cell. Text cells map one to one;
 * in graphics mode a text cell spans two terminal columns, and a blank one lets the chart through.
 * Screen rows and columns count from 1, the frame's arrays from 0.
 */
#include "platform/terminal/terminal_frame.hpp"

#include "platform/cp437.hpp"

namespace platform {
namespace {

std::string_view glyph_of(std::uint8_t character, FrameStyle style) {
  return style.utf8 ? cp437_to_utf8(character) : cp437_to_ascii(character);
}

TerminalCell graphics_cell(const Screen& screen, int row, int column, FrameStyle style) {
  // Terminal columns 3 and 4 both land on text cell 2: (3 + 1) / 2 = 2, and (4 + 1) / 2 rounds
  // down to 2.
  const Cell& text = screen.cell(row, (column + 1) / 2);
  TerminalCell out{" ", text.foreground, text.background};
  // A character hides the chart under both its columns, so the even one stays blank.
  if (text.character != ' ') {
    if (column % 2 == 1) out.glyph = glyph_of(text.character, style);
    return out;
  }
  out.glyph = chart_cell_glyph(screen, row, column, style.chart);
  return out;
}

}  // namespace

TerminalFrame compose_frame(const Screen& screen, FrameStyle style) {
  TerminalFrame frame;
  for (int row = 1; row <= text_rows; ++row) {
    for (int column = 1; column <= text_columns; ++column) {
      TerminalCell& out = frame.cells[row - 1][column - 1];
      if (screen.mode == ScreenMode::graphics) {
        out = graphics_cell(screen, row, column, style);
      } else {
        const Cell& cell = screen.cell(row, column);
        out = TerminalCell{glyph_of(cell.character, style), cell.foreground, cell.background};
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
