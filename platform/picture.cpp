/*
 * Turns a Screen into a two-colour picture: the pixel surface is copied first, then the glyphs of
 * the text grid are set over it. Scaling works on a finished picture and returns a new one, so the
 * source is left unchanged.
 */
#include "platform/picture.hpp"

#include <algorithm>

#include "platform/font_8x8.hpp"

namespace platform {
namespace {

// Rows and columns count from 1: row 2, column 3 starts at x 16, y 8.
void draw_glyph(Picture& picture, int row, int column, const Glyph& glyph) {
  int left = (column - 1) * glyph_size, top = (row - 1) * glyph_size;
  for (int dy = 0; dy < glyph_size; ++dy) {
    for (int dx = 0; dx < glyph_size; ++dx) {
      // Clear bits are written too, so the glyph's background erases the surface beneath it.
      picture.set(left + dx, top + dy, (glyph[dy] >> (7 - dx)) & 1);
    }
  }
}

}  // namespace

Picture::Picture(int picture_width, int picture_height)
    : width(picture_width),
      height(picture_height),
      pixels(static_cast<std::size_t>(picture_width) * picture_height, 0) {}

Picture surface_picture(const Screen& screen) {
  Picture picture(graphics_width, graphics_height);
  // Replaces the zeros from the constructor; at() and set() need graphics_width x graphics_height
  // bytes here, row by row.
  picture.pixels = screen.pixels;
  return picture;
}

Picture graphics_picture(const Screen& screen) {
  Picture picture = surface_picture(screen);
  for (int row = 1; row <= text_rows; ++row) {
    for (int column = 1; column <= graphics_text_columns; ++column) {
      std::uint8_t character = screen.cell(row, column).character;
      if (character != ' ' && character != 0) {
        draw_glyph(picture, row, column, glyph_of(character));
      }
    }
  }
  return picture;
}

// Built a row at a time: each scaled row is copied `factor` times.
Picture scale_picture(const Picture& picture, int factor, int left, int top) {
  Picture scaled(left + factor * picture.width, top + factor * picture.height);
  auto width = static_cast<std::size_t>(scaled.width);
  for (int y = 0; y < picture.height; ++y) {
    // The first of the rows made from source row y: with factor 2, top 0 and width 6, row 1 starts
    // at byte 12.
    auto row = scaled.pixels.begin() + static_cast<std::ptrdiff_t>((top + factor * y) * width);
    const std::uint8_t* source = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
    for (int x = 0; x < picture.width; ++x) {
      std::fill_n(row + left + factor * x, factor, source[x]);
    }
    for (int copy = 1; copy < factor; ++copy) {
      std::copy_n(row, width, row + static_cast<std::ptrdiff_t>(copy * width));
    }
  }
  return scaled;
}

}  // namespace platform
