#pragma once
// A picture as a PNG file: 1-bit greyscale (white foreground on black), the rows
// compressed with zlib's deflate.

#include <cstdint>
#include <vector>

#include "platform/picture.hpp"

namespace platform {

// The bytes of the PNG file; empty when zlib fails (it can only run out of memory).
std::vector<std::uint8_t> encode_png(const Picture& picture);

}  // namespace platform
