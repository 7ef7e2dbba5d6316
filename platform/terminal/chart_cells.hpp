#pragma once
// The chart screen's 320 x 200 surface drawn in character cells, each terminal cell
// standing for 4 x 8 pixels (80 x 25 cells), in one of three drawings:
//   braille  2 x 4 dots per cell, each dot a 2 x 2 block of pixels (needs a font with
//            braille and a terminal that shows UTF-8);
//   blocks   the half and full blocks of code page 437, which the Linux console's fonts
//            have: 2 x 2 quarters per cell, shown as the nearest of upper half, lower
//            half, left half, right half and full block;
//   ascii    one plain ASCII character per cell, following the line through it.
// Each is a pure function of the surface; chart_drawing.hpp says which one a terminal gets.

#include <cstdint>
#include <string_view>

#include "platform/screen.hpp"
#include "platform/terminal/chart_drawing.hpp"

namespace platform {

// Terminal cell (row, column), counted from 1, of the surface in each drawing.
// The braille glyph: each dot stands for a 2 x 2 block of pixels and is set when any of
// them is.
std::string_view braille_cell(const Screen& screen, int row, int column);
// The code page 437 character: blank, 0xDB full, 0xDC lower half, 0xDD left half, 0xDE
// right half, 0xDF upper half.
std::uint8_t block_cell(const Screen& screen, int row, int column);
// The ASCII character: ' for pixels in the top third only, - in the middle, _ at the
// bottom; / or \ for a line that climbs or falls across two thirds; | for one that spans
// the cell.
char ascii_chart_cell(const Screen& screen, int row, int column);

// The cell as the drawing shows it, as UTF-8 (plain ASCII for the ascii drawing): a view
// of a table that lives as long as the program. A blank cell is " ". An image drawing
// gives the braille cell (the text frame under an image is blank anyway).
std::string_view chart_cell_glyph(const Screen& screen, int row, int column, ChartDrawing drawing);

}  // namespace platform
