/*
 * Turns a picture into the escape sequences that make a terminal show it. The PNG bytes become one
 * base64 text, which is cut into chunks, each wrapped in its own start and end sequence. The
 * image's keys go with the first chunk, and `m` tells the terminal whether another chunk follows.
 * When the PNG comes out empty, the result is an empty string.
 */
#include "platform/terminal/kitty_image.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/png_image.hpp"

namespace platform {
namespace {

// The protocol takes at most 4096 bytes of base64 per escape sequence.
constexpr std::size_t chunk_size = 4096;
constexpr std::string_view graphics_start = "\x1B_G";
constexpr std::string_view graphics_end = "\x1B\\";

}  // namespace

std::string base64(std::string_view bytes) {
  static constexpr char alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      std::uint8_t byte = k < count ? static_cast<std::uint8_t>(bytes[i + k]) : 0;
      group = group << 8 | byte;
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // `count` bytes fill `count + 1` characters: for "f", k = 0 and 1 give "Zg", and k = 2 and 3
      // give "==".
      out += k <= count ? alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
  }
  return out;
}

std::string kitty_image(const Picture& picture, int id, int z) {
  std::vector<std::uint8_t> png = encode_png(picture);
  if (png.empty()) return "";
  std::string payload =
      base64(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  // PNG data (f=100), transmitted and shown (a=T), no answer (q=2), cursor not moved (C=1).
  std::string out;
  for (std::size_t offset = 0; offset < payload.size(); offset += chunk_size) {
    // 4096 is a multiple of 4, so a cut never splits a base64 group. A payload of exactly 4096 is
    // one chunk with m=0.
    bool more = offset + chunk_size < payload.size();
    out += graphics_start;
    if (offset == 0) {
      out += "a=T,f=100,C=1,i=" + std::to_string(id) + ",z=" + std::to_string(z) + ",";
    }
    out += more ? "q=2,m=1;" : "q=2,m=0;";
    out += payload.substr(offset, chunk_size);
    out += graphics_end;
  }
  return out;
}

}  // namespace platform
