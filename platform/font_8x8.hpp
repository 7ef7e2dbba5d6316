#pragma once
// The suite's own 8 x 8 character cell font, in which the graphics screen shows the
// characters of its 40 x 25 text grid: printable ASCII and the degree sign, and a hollow
// box for any other character.

#include <array>
#include <cstdint>

namespace platform {

constexpr int glyph_size = 8;

// One byte per pixel row, top row first; bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, glyph_size>;

// The glyph of a code page 437 character; blank and NUL have no pixels set.
const Glyph& glyph_of(std::uint8_t character);

}  // namespace platform
