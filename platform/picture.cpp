#include "platform/picture.hpp"

#include "platform/font_8x8.hpp"

namespace platform {
namespace {

void draw_glyph(Picture& picture, int row, int column, const Glyph& glyph) {
  int left = (column - 1) * glyph_size, top = (row - 1) * glyph_size;
  for (int dy = 0; dy < glyph_size; ++dy) {
    for (int dx = 0; dx < glyph_size; ++dx) {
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

Picture scale_picture(const Picture& picture, int factor) {
  Picture scaled(picture.width * factor, picture.height * factor);
  for (int y = 0; y < scaled.height; ++y) {
    for (int x = 0; x < scaled.width; ++x) scaled.set(x, y, picture.at(x / factor, y / factor));
  }
  return scaled;
}

}  // namespace platform
