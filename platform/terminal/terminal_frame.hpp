#pragma once
// What the terminal is to show for a screen of the suite: 25 x 80 cells of glyphs with
// their colours, and the cursor. In text mode each cell is the code page 437 glyph of the
// screen's cell (its UTF-8 form, or its ASCII stand-in on a terminal without UTF-8); in
// graphics mode the 320 x 200 surface is drawn in character cells (chart_cells.hpp), each
// cell of the 40 x 25 text grid over two terminal columns with its character in the first.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/screen.hpp"
#include "platform/terminal/chart_cells.hpp"

namespace platform {

// A glyph is the UTF-8 form of one character, a view of a table that lives as long as the
// program.
struct TerminalCell {
  std::string_view glyph = " ";
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const TerminalCell&) const = default;
};

struct TerminalFrame {
  std::array<std::array<TerminalCell, text_columns>, text_rows> cells{};
  int cursor_row = 1, cursor_column = 1;
  bool cursor_visible = true;
  // The rows the terminal shows: 24 in a window one row short, which leaves out row 25.
  int rows = text_rows;
  bool operator==(const TerminalFrame&) const = default;
};

// How the terminal shows characters and the chart.
struct FrameStyle {
  bool utf8 = true;
  ChartDrawing chart = ChartDrawing::braille;
};

TerminalFrame compose_frame(const Screen& screen, FrameStyle style = {});

}  // namespace platform
