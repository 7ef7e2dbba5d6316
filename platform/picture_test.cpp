/*
 * Checks the pictures pixel by pixel: text drawn over the surface, the font's coverage of the 256
 * character codes, and scaling. Small rectangles are turned into rows of text, so a failed
 * comparison prints the shapes themselves.
 */
#include "platform/picture.hpp"

#include <gtest/gtest.h>

#include "platform/font_8x8.hpp"

namespace {

using platform::Picture;

// The picture's rows as text, '#' for the foreground, within a rectangle.
std::vector<std::string> rows_of(const Picture& picture, int left, int top, int width, int height) {
  // The rectangle has to lie inside the picture, since at() does not check its coordinates.
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) row += picture.at(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(GraphicsPicture, HoldsTheSurfaceWithTheTextDrawnOverIt) {
  platform::Screen screen;
  screen.screen_graphics();
  // Pixel row 8 is the top row of text row 2, so the line runs through the cells that the text is
  // written to.
  screen.line(0, 8, 30, 8, platform::solid_line);
  // Row 2, column 2 covers x 8 to 15 and y 8 to 15, the middle third of the 24 pixels compared
  // below.
  screen.locate(2, 2);
  screen.print("A ");
  Picture picture = platform::graphics_picture(screen);
  ASSERT_EQ(picture.width, 320);
  ASSERT_EQ(picture.height, 200);
  // "A" replaces the line in its cell (x 8 to 15); the blank after it leaves the line.
  EXPECT_EQ(rows_of(picture, 0, 8, 24, 8), (std::vector<std::string>{
                                               "########..###...########",
                                               ".........#...#..........",
                                               ".........#...#..........",
                                               ".........#...#..........",
                                               ".........#####..........",
                                               ".........#...#..........",
                                               ".........#...#..........",
                                               "........................",
                                           }));
}

TEST(GraphicsPicture, EveryCharacterButBlankAndNulHasPixels) {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int code = 0; code < 256; ++code) {
    const platform::Glyph& glyph = platform::glyph_of(static_cast<std::uint8_t>(code));
    bool any = false;
    for (std::uint8_t row : glyph) any = any || row != 0;
    EXPECT_EQ(any, code != 0 && code != ' ') << code;
  }
}

TEST(ScalePicture, MakesEachPixelABlock) {
  Picture picture(3, 2);
  picture.set(0, 0, true);
  picture.set(2, 1, true);
  Picture scaled = platform::scale_picture(picture, 2);
  // The pixel at (2, 1) becomes the block at x 4 to 5, y 2 to 3.
  EXPECT_EQ(rows_of(scaled, 0, 0, 6, 4),
            (std::vector<std::string>{"##....", "##....", "....##", "....##"}));
  // Factor 1 without an offset gives an equal picture, size included.
  EXPECT_EQ(platform::scale_picture(picture, 1), picture);
}

}  // namespace
