/*
 * Checks how the pixels of a chart surface become block, ASCII and braille cells. The tables of
 * cases set single pixels through surface_with and look at cell (1, 1), where a pixel's
 * coordinates are also its place in the cell. Other tests draw at the far corner or draw whole
 * lines, to check the step from cell to pixels and the glyphs sent. Each surface is put into
 * graphics by screen_graphics before anything is drawn.
 */
#include "platform/terminal/chart_cells.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ChartDrawing;
using platform::Screen;

struct Pixel {
  int x, y;
};

// A chart surface with the given pixels set.
Screen surface_with(const std::vector<Pixel>& pixels) {
  Screen screen;
  screen.screen_graphics();
  // A line that ends where it starts sets just that one pixel.
  for (Pixel p : pixels) screen.line(p.x, p.y, p.x, p.y, platform::solid_line);
  return screen;
}

TEST(CharacterChartDrawing, FollowsTheTerminal) {
  // The second argument weighs more: when it is false the answer is ascii whatever the first says;
  // when it is true the first chooses blocks over braille.
  EXPECT_EQ(platform::character_chart_drawing(false, true), ChartDrawing::braille);
  EXPECT_EQ(platform::character_chart_drawing(true, true), ChartDrawing::blocks);
  EXPECT_EQ(platform::character_chart_drawing(false, false), ChartDrawing::ascii);
  EXPECT_EQ(platform::character_chart_drawing(true, false), ChartDrawing::ascii);
}

// Terminal cell (1, 1) covers x 0-3, y 0-7: quarters of 2 x 4 pixels.
TEST(BlockCell, QuartersBecomeTheNearestHalfOrFullBlock) {
  struct Case {
    const char* name;
    std::vector<Pixel> pixels;
    std::uint8_t block;
  };
  const Case cases[] = {
      {"none", {}, ' '},
      {"upper left", {{0, 0}}, 0xDF},
      {"upper right", {{3, 3}}, 0xDF},
      {"upper pair", {{1, 2}, {2, 2}}, 0xDF},
      {"lower left", {{0, 4}}, 0xDC},
      {"lower right", {{3, 7}}, 0xDC},
      {"lower pair", {{0, 6}, {3, 5}}, 0xDC},
      {"left pair", {{1, 1}, {1, 6}}, 0xDD},
      {"right pair", {{2, 0}, {2, 7}}, 0xDE},
      {"diagonal", {{0, 0}, {3, 7}}, 0xDB},
      {"other diagonal", {{3, 0}, {0, 7}}, 0xDB},
      {"three", {{0, 0}, {3, 0}, {0, 7}}, 0xDB},
      {"all", {{0, 0}, {3, 0}, {0, 7}, {3, 7}}, 0xDB},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::block_cell(surface_with(c.pixels), 1, 1), c.block) << c.name;
  }
}

TEST(BlockCell, LastCellOfTheSurface) {
  // Cell (25, 80) starts at x 316, y 192, so this pixel lies in its lower right quarter and gives
  // the lower half. The blank neighbours show that no cell reads beyond its own 4 x 8 pixels.
  Screen screen = surface_with({{319, 199}});
  EXPECT_EQ(platform::block_cell(screen, 25, 80), 0xDC);
  EXPECT_EQ(platform::block_cell(screen, 25, 79), ' ');
  EXPECT_EQ(platform::block_cell(screen, 24, 80), ' ');
}

// Two horizontal curves 8 pixels apart (2 MHz on the chart) stay apart in blocks: the
// upper one in the upper halves of row 2, the lower one in the upper halves of row 3,
// with nothing in between.
TEST(BlockCell, CurvesTwoMegahertzApartStayApart) {
  Screen screen;
  screen.screen_graphics();
  screen.line(0, 9, 40, 9, platform::solid_line);
  screen.line(0, 17, 40, 17, platform::solid_line);
  // Columns 1 to 10 cover x 0 to 39, all under the lines. Row 2 starts at y 8 and row 3 at y 16,
  // so y 9 and y 17 are both the second pixel row of their cells.
  for (int column = 1; column <= 10; ++column) {
    EXPECT_EQ(platform::block_cell(screen, 2, column), 0xDF) << column;
    EXPECT_EQ(platform::block_cell(screen, 3, column), 0xDF) << column;
  }
  EXPECT_EQ(platform::block_cell(screen, 1, 1), ' ');
}

TEST(AsciiChartCell, FollowsTheLineThroughTheCell) {
  struct Case {
    const char* name;
    std::vector<Pixel> pixels;
    char character;
  };
  // The thirds are y 0-2, 3-4 and 5-7. With two neighbouring thirds set, the mean x of each
  // decides: "climbing" has 3 above and 0 below, which gives /, and equal means give |. "top and
  // bottom" leans to the right but still gives |, as the means are not compared there.
  const Case cases[] = {
      {"none", {}, ' '},
      {"top", {{0, 1}, {3, 1}}, '\''},
      {"middle", {{0, 3}, {3, 4}}, '-'},
      {"bottom", {{0, 7}, {3, 6}}, '_'},
      {"climbing", {{0, 4}, {3, 2}}, '/'},
      {"climbing low", {{0, 6}, {3, 4}}, '/'},
      {"falling", {{0, 2}, {3, 3}}, '\\'},
      {"falling low", {{0, 3}, {3, 7}}, '\\'},
      {"straight up two thirds", {{1, 2}, {1, 3}}, '|'},
      {"vertical", {{2, 0}, {2, 7}}, '|'},
      {"top and bottom", {{0, 0}, {3, 7}}, '|'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ascii_chart_cell(surface_with(c.pixels), 1, 1), c.character) << c.name;
  }
}

// No drawing of any surface sends more than its own kind of glyph: ASCII stays below
// 128, blocks are the five block characters, braille only braille.
TEST(ChartCellGlyph, EachDrawingKeepsToItsCharacters) {
  Screen screen;
  screen.screen_graphics();
  // A fan of lines through the middle of the surface, leaning both ways, so that many different
  // cell patterns occur.
  for (int x = 0; x < 320; x += 7) screen.line(x, 0, 319 - x, 199, platform::solid_line);
  const std::vector<std::string> blocks = {" ", "█", "▄", "▌", "▐", "▀"};
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      std::string_view ascii = platform::chart_cell_glyph(screen, row, column, ChartDrawing::ascii);
      ASSERT_EQ(ascii.size(), 1u);
      EXPECT_LT(static_cast<unsigned char>(ascii[0]), 128);
      std::string block(platform::chart_cell_glyph(screen, row, column, ChartDrawing::blocks));
      EXPECT_NE(std::find(blocks.begin(), blocks.end(), block), blocks.end()) << block;
      std::string_view braille =
          platform::chart_cell_glyph(screen, row, column, ChartDrawing::braille);
      // U+2800 to U+28FF in UTF-8 are E2 followed by A0 to A3 and a last byte, so these four
      // beginnings cover all 256 braille glyphs.
      EXPECT_TRUE(braille == " " || braille.starts_with("\xE2\xA0") ||
                  braille.starts_with("\xE2\xA1") || braille.starts_with("\xE2\xA2") ||
                  braille.starts_with("\xE2\xA3"))
          << row << "," << column;
    }
  }
}

}  // namespace
