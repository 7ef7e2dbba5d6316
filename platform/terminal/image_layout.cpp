#include "platform/terminal/image_layout.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr int largest_cell_pixels = 1024;

struct Box {
  int left, top, right, bottom;  // right and bottom excluded
};

// The smallest box around the pixels that differ; nullopt when none does.
std::optional<Box> changed_box(const Picture& shown, const Picture& next) {
  std::optional<Box> box;
  for (int y = 0; y < next.height; ++y) {
    for (int x = 0; x < next.width; ++x) {
      if (shown.at(x, y) == next.at(x, y)) continue;
      if (!box) box = Box{x, y, x + 1, y + 1};
      box = Box{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x + 1),
                std::max(box->bottom, y + 1)};
    }
  }
  return box;
}

Picture cut(const Picture& picture, const Box& box) {
  Picture part(box.right - box.left, box.bottom - box.top);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) part.set(x, y, picture.at(box.left + x, box.top + y));
  }
  return part;
}

}  // namespace

ImageLayout image_layout(PixelSize cell, int rows) {
  ImageLayout layout{cell};
  // The sizes come from the terminal: a cell beyond any screen's is not believed.
  if (!cell.known() || cell.width > largest_cell_pixels || cell.height > largest_cell_pixels) {
    return layout;
  }
  int area_width = text_columns * cell.width, area_height = text_rows * cell.height;
  layout.scale = std::min(area_width / graphics_width, rows * cell.height / graphics_height);
  if (layout.scale == 0) return layout;
  layout.left = (area_width - layout.scale * graphics_width) / 2;
  layout.top = std::min((area_height - layout.scale * graphics_height) / 2,
                        rows * cell.height - layout.scale * graphics_height);
  return layout;
}

std::optional<ImagePatch> image_patch(const Picture* shown, const Picture& next,
                                      const ImageLayout& layout) {
  // The image reaches from the screen's corner to the picture's bottom right corner.
  if (shown == nullptr) {
    return ImagePatch{1, 1, scale_picture(next, layout.scale, layout.left, layout.top)};
  }
  std::optional<Box> changed = changed_box(*shown, next);
  if (!changed) return std::nullopt;
  Picture placed = scale_picture(next, layout.scale, layout.left, layout.top);
  // The changed pixels in the image, widened to whole cells.
  int scale = layout.scale;
  int first_column = (layout.left + changed->left * scale) / layout.cell.width;
  int first_row = (layout.top + changed->top * scale) / layout.cell.height;
  int last_column = (layout.left + changed->right * scale - 1) / layout.cell.width;
  int last_row = (layout.top + changed->bottom * scale - 1) / layout.cell.height;
  Box cells{first_column * layout.cell.width, first_row * layout.cell.height,
            std::min((last_column + 1) * layout.cell.width, placed.width),
            std::min((last_row + 1) * layout.cell.height, placed.height)};
  return ImagePatch{first_row + 1, first_column + 1, cut(placed, cells)};
}

}  // namespace platform
