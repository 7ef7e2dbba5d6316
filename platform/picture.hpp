#pragma once
// The graphics screen as a picture of two colours, the one image of the chart that the
// terminal shows, propchart exports and replay writes: the 320 x 200 surface with the
// characters of its 40 x 25 text grid drawn over it in the 8 x 8 font.

#include <cstdint>
#include <vector>

#include "platform/screen.hpp"

namespace platform {

struct Picture {
  int width = 0, height = 0;
  // One byte per pixel, row by row: 1 where the foreground shows, 0 for the background.
  std::vector<std::uint8_t> pixels;

  Picture() = default;
  Picture(int picture_width, int picture_height);
  bool at(int x, int y) const { return pixels[index(x, y)] != 0; }
  void set(int x, int y, bool foreground) { pixels[index(x, y)] = foreground ? 1 : 0; }
  bool operator==(const Picture&) const = default;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// The surface alone, without its text grid.
Picture surface_picture(const Screen& screen);

// The surface and its text grid; a character that is neither blank nor NUL replaces the
// pixels of its cell, as writing text on the graphics screen does.
Picture graphics_picture(const Screen& screen);

// Each pixel as a block of factor x factor pixels (nearest pixel, no smoothing), placed
// with its top left corner at (left, top) of a picture that reaches to its bottom right
// corner; the pixels left and above of it are background.
Picture scale_picture(const Picture& picture, int factor, int left = 0, int top = 0);

}  // namespace platform
