#include "platform/terminal/chart_cells.hpp"

#include <array>
#include <string>

#include "platform/cp437.hpp"

namespace platform {
namespace {

constexpr int cell_width = graphics_width / text_columns;  // 4 pixels
constexpr int cell_height = graphics_height / text_rows;   // 8 pixels

constexpr char32_t braille_blank = 0x2800;
// Dot bits of a braille cell by dot column (0, 1) and dot row (0 to 3).
constexpr std::uint8_t braille_dot[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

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

// Any pixel set in the rectangle of `width` x `height` pixels at (x, y).
bool any_set(const Screen& screen, int x, int y, int width, int height) {
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) {
      if (screen.pixel(x + dx, y + dy)) return true;
    }
  }
  return false;
}

constexpr std::uint8_t blank = ' ', full_block = 0xDB, lower_half = 0xDC, left_half = 0xDD,
                       right_half = 0xDE, upper_half = 0xDF;

// By the quarters that hold pixels: bit 0 upper left, 1 upper right, 2 lower left, 3 lower
// right. One quarter, or two side by side, take the half they lie in; the curves run
// across the chart, so a single quarter keeps its height rather than its side. Two on a
// diagonal and three or four fill the cell.
constexpr std::array<std::uint8_t, 16> block_by_quarters = {
    blank,      upper_half, upper_half, upper_half, lower_half, left_half,  full_block, full_block,
    lower_half, full_block, right_half, full_block, lower_half, full_block, full_block, full_block};

// The thirds of a cell's height for the ASCII drawing: rows 0-2, 3-4 and 5-7.
struct Third {
  int top, height;
  char alone;
};
constexpr std::array<Third, 3> thirds = {{{0, 3, '\''}, {3, 2, '-'}, {5, 3, '_'}}};

// The mean x of the set pixels in a band of the cell, or -1 when none is set.
double mean_x(const Screen& screen, int left, int top, int height) {
  int count = 0, sum = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + cell_width; ++x) {
      if (screen.pixel(x, y)) {
        ++count;
        sum += x;
      }
    }
  }
  return count == 0 ? -1.0 : static_cast<double>(sum) / count;
}

}  // namespace

std::string_view braille_cell(const Screen& screen, int row, int column) {
  int left = (column - 1) * cell_width;
  int top = (row - 1) * cell_height;
  std::uint8_t bits = 0;
  for (int dot_column = 0; dot_column < 2; ++dot_column) {
    for (int dot_row = 0; dot_row < 4; ++dot_row) {
      if (any_set(screen, left + 2 * dot_column, top + 2 * dot_row, 2, 2)) {
        bits |= braille_dot[dot_column][dot_row];
      }
    }
  }
  return braille_glyphs()[bits];
}

std::uint8_t block_cell(const Screen& screen, int row, int column) {
  int left = (column - 1) * cell_width;
  int top = (row - 1) * cell_height;
  constexpr int half_width = cell_width / 2, half_height = cell_height / 2;
  int quarters = 0;
  for (int bit = 0; bit < 4; ++bit) {
    int x = left + (bit % 2) * half_width;
    int y = top + (bit / 2) * half_height;
    if (any_set(screen, x, y, half_width, half_height)) quarters |= 1 << bit;
  }
  return block_by_quarters[quarters];
}

char ascii_chart_cell(const Screen& screen, int row, int column) {
  int left = (column - 1) * cell_width;
  int top = (row - 1) * cell_height;
  std::array<double, 3> x{};
  int set = 0;
  for (std::size_t i = 0; i < thirds.size(); ++i) {
    x[i] = mean_x(screen, left, top + thirds[i].top, thirds[i].height);
    if (x[i] >= 0) set |= 1 << i;
  }
  switch (set) {
    case 0:
      return ' ';
    case 1:
      return thirds[0].alone;
    case 2:
      return thirds[1].alone;
    case 4:
      return thirds[2].alone;
    case 3:  // top and middle
    case 6:  // middle and bottom
    {
      double upper = set == 3 ? x[0] : x[1];
      double lower = set == 3 ? x[1] : x[2];
      if (upper > lower) return '/';
      if (upper < lower) return '\\';
      return '|';
    }
    default:  // top and bottom, or all three
      return '|';
  }
}

std::string_view chart_cell_glyph(const Screen& screen, int row, int column, ChartDrawing drawing) {
  switch (drawing) {
    case ChartDrawing::blocks:
      return cp437_to_utf8(block_cell(screen, row, column));
    case ChartDrawing::ascii:
      return cp437_to_ascii(static_cast<std::uint8_t>(ascii_chart_cell(screen, row, column)));
    case ChartDrawing::braille:
    case ChartDrawing::sixel:
    case ChartDrawing::kitty:
      break;
  }
  std::string_view braille = braille_cell(screen, row, column);
  // No dots: a plain blank, which every font has.
  return braille == braille_glyphs()[0] ? " " : braille;
}

}  // namespace platform
