/*
 * Checks composed frames against screens drawn through the same calls a program makes: print,
 * locate, line and the mode switches. Frames are composed in the default style, so the expected
 * glyphs are UTF-8 and the chart is braille. Indices into the frame's cells are one less than the
 * screen's rows and columns.
 */
#include "platform/terminal/terminal_frame.hpp"

#include <gtest/gtest.h>

namespace {

using platform::compose_frame;
using platform::Screen;
using platform::ScreenMode;

// Two characters printed at columns 79 and 80 of row 25 fill the last cells; the cursor then wraps
// to column 1 of the same row and nothing scrolls.
TEST(TerminalFrame, TextCellsCarryGlyphAndColours) {
  Screen screen;
  screen.color(platform::Colour::light_red, platform::Colour::blue);
  screen.locate(25, 79);
  screen.print("\xCD\xF8");
  screen.cursor_visible = false;
  auto frame = compose_frame(screen);
  EXPECT_EQ(frame.cells[24][78], (platform::TerminalCell{"\u2550", 12, 1}));
  EXPECT_EQ(frame.cells[24][79], (platform::TerminalCell{"\u00B0", 12, 1}));
  EXPECT_EQ(frame.cells[0][0], (platform::TerminalCell{" ", 7, 0}));
  EXPECT_EQ(frame.cursor_row, 25);
  EXPECT_EQ(frame.cursor_column, 1);
  EXPECT_FALSE(frame.cursor_visible);
}

TEST(TerminalFrame, BrailleDotsAreTwoByTwoPixelBlocks) {
  struct Case {
    int x, y;
    int row, column;
    const char* glyph;
  };
  // Terminal cell (1, 1) covers x 0-3, y 0-7; (2, 3) covers x 8-11, y 8-15.
  const Case cases[] = {
      {0, 0, 1, 1, "\u2801"},       {1, 1, 1, 1, "\u2801"}, {2, 0, 1, 1, "\u2808"},
      {0, 2, 1, 1, "\u2802"},       {0, 4, 1, 1, "\u2804"}, {0, 6, 1, 1, "\u2840"},
      {3, 7, 1, 1, "\u2880"},       {2, 5, 1, 1, "\u2820"}, {8, 8, 2, 3, "\u2801"},
      {319, 199, 25, 80, "\u2880"},
  };
  for (const Case& c : cases) {
    // A fresh screen for each case keeps earlier dots out of the glyph.
    Screen screen;
    screen.screen_graphics();
    // Equal end points draw a single pixel. The last case, (319, 199), falls in column 319 / 4 + 1
    // = 80 and row 199 / 8 + 1 = 25.
    screen.line(c.x, c.y, c.x, c.y, platform::solid_line);
    EXPECT_EQ(platform::braille_cell(screen, c.row, c.column), c.glyph) << c.x << "," << c.y;
  }
}

TEST(TerminalFrame, GraphicsTextTakesTwoColumnsOverTheDots) {
  Screen screen;
  screen.screen_graphics();
  screen.line(0, 0, 319, 0, platform::solid_line);  // the top dot row of every terminal cell
  screen.locate(1, 2);
  screen.print("Hi");
  auto frame = compose_frame(screen);
  EXPECT_EQ(frame.cells[0][0].glyph, "\u2809");  // braille: dots 1 and 4
  EXPECT_EQ(frame.cells[0][2].glyph, "H");       // text cell 2 -> terminal columns 3 and 4
  EXPECT_EQ(frame.cells[0][3].glyph, " ");
  EXPECT_EQ(frame.cells[0][4].glyph, "i");
  EXPECT_EQ(frame.cells[0][5].glyph, " ");
  // The chart resumes right after the text, which covers terminal columns 3 to 6.
  EXPECT_EQ(frame.cells[0][6].glyph, "\u2809");
  EXPECT_EQ(frame.cells[1][0].glyph, " ");  // no dots: a plain blank
  EXPECT_EQ(frame.cells[0][2].foreground, 7);
  EXPECT_EQ(frame.cells[0][2].background, 0);
  // After "Hi" the cursor is at text column 4, so 2 * 4 - 1 = 7.
  EXPECT_EQ(frame.cursor_column, 7);
  EXPECT_FALSE(frame.cursor_visible);
}

TEST(TerminalFrame, DashedLineAtHalfResolution) {
  // 0xCCCC sets pixel pairs 0-1, 4-5, 8-9 ...: every other dot of the half-resolution row.
  Screen screen;
  screen.screen_graphics();
  // The 16 pixels span four terminal cells; in each the left pair is set and the right pair clear,
  // leaving dot 1 alone.
  screen.line(0, 0, 15, 0, 0xCCCC);
  auto frame = compose_frame(screen);
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(frame.cells[0][column].glyph, "\u2801") << column;
  }
}

TEST(TerminalFrame, BackToTextIsBlank) {
  Screen screen;
  screen.screen_graphics();
  screen.line(0, 0, 319, 199, platform::solid_line);
  screen.screen_text();
  auto frame = compose_frame(screen);
  EXPECT_EQ(screen.mode, ScreenMode::text);
  // Comparing whole frames covers colours and cursor as well as glyphs.
  EXPECT_EQ(frame, compose_frame(Screen{}));
}

}  // namespace
