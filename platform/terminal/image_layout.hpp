#pragma once
// Where the chart's picture goes as a terminal image: scaled by the largest whole factor
// that fits the 80 x 25 cells (nearest pixel, so every pixel is a clean block), centred,
// and sent from the top left corner of the screen. After the first image only the cells
// whose pixels changed are sent again (the blinking "Esc").

#include <optional>

#include "platform/picture.hpp"
#include "platform/terminal/terminal_answers.hpp"

namespace platform {

struct ImageLayout {
  PixelSize cell;
  int scale = 0;          // 0: the picture does not fit
  int left = 0, top = 0;  // where the scaled picture starts, in pixels from the corner
  bool operator==(const ImageLayout&) const = default;
};

// The layout for cells of `cell` pixels when the image may use the first `rows` rows: a
// sixel image that reaches the last row makes the terminal scroll, so sixel uses 24.
// Scale 0 for an unknown cell size and for cells larger than 1024 pixels.
ImageLayout image_layout(PixelSize cell, int rows);

// A part of the image: its top left corner is that of the cell (row, column), from 1.
struct ImagePatch {
  int row = 1, column = 1;
  Picture picture;
};

// What to send to make the terminal show `next` where it shows `shown`: the whole image
// when `shown` is null, else the cells that cover every pixel that differs; nullopt when
// none does. Both pictures are 320 x 200.
std::optional<ImagePatch> image_patch(const Picture* shown, const Picture& next,
                                      const ImageLayout& layout);

}  // namespace platform
