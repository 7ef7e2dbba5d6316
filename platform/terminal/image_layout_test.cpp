#include "platform/terminal/image_layout.hpp"

#include <gtest/gtest.h>

namespace {

using platform::ImageLayout;
using platform::Picture;

TEST(ImageLayout, LargestWholeFactorCentred) {
  struct Case {
    platform::PixelSize cell;
    int rows;
    ImageLayout layout;
  };
  const Case cases[] = {
      // xterm's 12 x 23 cells: 960 x 575; 3 would need 600 rows of pixels.
      {{12, 23}, 24, {{12, 23}, 2, 160, 87}},
      // 8 x 16 cells: 640 x 400 fits 25 rows exactly, but not 24.
      {{8, 16}, 25, {{8, 16}, 2, 0, 0}},
      {{8, 16}, 24, {{8, 16}, 1, 160, 100}},
      // Centred in 25 rows unless that reaches below the rows the image may use.
      {{10, 20}, 24, {{10, 20}, 2, 80, 50}},
      {{9, 17}, 24, {{9, 17}, 2, 40, 8}},
      {{3, 8}, 25, {{3, 8}, 0, 0, 0}},
      // Sizes a terminal may claim beyond any screen's.
      {{1025, 20}, 25, {{1025, 20}, 0, 0, 0}},
      {{10, 2000000000}, 25, {{10, 2000000000}, 0, 0, 0}},
      {{}, 25, {{}, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::image_layout(c.cell, c.rows), c.layout)
        << c.cell.width << "x" << c.cell.height << " in " << c.rows;
  }
}

TEST(ImagePatch, FirstTheWholePictureFromTheCorner) {
  Picture picture(320, 200);
  picture.set(0, 0, true);
  picture.set(319, 199, true);
  ImageLayout layout = platform::image_layout({12, 23}, 24);
  std::optional<platform::ImagePatch> patch = platform::image_patch(nullptr, picture, layout);
  ASSERT_TRUE(patch);
  EXPECT_EQ(patch->row, 1);
  EXPECT_EQ(patch->column, 1);
  ASSERT_EQ(patch->picture.width, 160 + 640);
  ASSERT_EQ(patch->picture.height, 87 + 400);
  // Each pixel a 2 x 2 block, the background around it.
  for (auto [x, y, set] :
       {std::tuple{160, 87, true}, std::tuple{161, 88, true}, std::tuple{162, 87, false},
        std::tuple{159, 87, false}, std::tuple{799, 486, true}, std::tuple{798, 485, true},
        std::tuple{797, 486, false}}) {
    EXPECT_EQ(patch->picture.at(x, y), set) << x << "," << y;
  }
}

TEST(ImagePatch, ThenOnlyTheCellsThatChanged) {
  Picture shown(320, 200), next(320, 200);
  ImageLayout layout = platform::image_layout({12, 23}, 24);
  EXPECT_FALSE(platform::image_patch(&shown, next, layout));
  // "Esc" in text cells 1 to 3 of row 1: pixels 0-23 x 0-7, here a pixel at each end.
  next.set(1, 1, true);
  next.set(22, 6, true);
  std::optional<platform::ImagePatch> patch = platform::image_patch(&shown, next, layout);
  ASSERT_TRUE(patch);
  // Image pixels x 162..205, y 89..100: columns 14 to 18, rows 4 and 5.
  EXPECT_EQ(patch->row, 4);
  EXPECT_EQ(patch->column, 14);
  EXPECT_EQ(patch->picture.width, 5 * 12);
  EXPECT_EQ(patch->picture.height, 2 * 23);
  int left = 13 * 12, top = 3 * 23;
  EXPECT_TRUE(patch->picture.at(162 - left, 89 - top));
  EXPECT_TRUE(patch->picture.at(205 - left, 100 - top));
  EXPECT_FALSE(patch->picture.at(161 - left, 89 - top));
}

}  // namespace
