/*
 * Encodes a picture in two stages: the pixels are packed into filtered rows and compressed whole,
 * then the signature and the three chunks are appended to one byte vector. The chunk order IHDR,
 * IDAT, IEND is fixed by the format.
 */
#include "platform/png_image.hpp"

#include <zlib.h>

#include <array>
#include <string_view>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 8> png_signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t bit_depth = 1;
constexpr std::uint8_t colour_type_grey = 0;
constexpr std::uint8_t filter_none = 0;

// Appends the highest byte first, the order PNG uses for its numbers: 320 becomes 0, 0, 1, 64.
void put_u32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Length, type, data, and the CRC-32 of type and data.
void put_chunk(Bytes& out, std::string_view type, const Bytes& data) {
  // The length counts the data alone, not the type or the CRC.
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  // Marks where the CRC starts: after the length, at the type.
  std::size_t typed_start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + typed_start, static_cast<uInt>(out.size() - typed_start));
  put_u32(out, static_cast<std::uint32_t>(crc));
}

Bytes header_of(const Picture& picture) {
  Bytes header;
  put_u32(header, static_cast<std::uint32_t>(picture.width));
  put_u32(header, static_cast<std::uint32_t>(picture.height));
  // Deflate compression, adaptive filtering by rows, no interlace.
  header.insert(header.end(), {bit_depth, colour_type_grey, 0, 0, 0});
  return header;
}

// Each row: its filter byte, then eight pixels to a byte, the leftmost in the high bit.
Bytes packed_rows(const Picture& picture) {
  // Rounded up to whole bytes: 13 pixels take 2 bytes, so each row is 3 bytes long with its filter
  // byte.
  std::size_t row_bytes = (static_cast<std::size_t>(picture.width) + 7) / 8;
  Bytes raw;
  raw.reserve((row_bytes + 1) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(filter_none);
    std::size_t row_start = raw.size();
    // The new bytes are zero, so only foreground pixels need setting and the unused bits of the
    // last byte stay 0.
    raw.resize(row_start + row_bytes, 0);
    for (int x = 0; x < picture.width; ++x) {
      // Pixel 9 is the second bit of byte 1, mask 0x40.
      if (picture.at(x, y)) raw[row_start + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  return raw;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const Picture& picture) {
  Bytes raw = packed_rows(picture);
  // An upper bound for the buffer; compress2 replaces it with the size it used, and the resize
  // below drops the rest.
  uLongf compressed_size = compressBound(static_cast<uLong>(raw.size()));
  Bytes compressed(compressed_size);
  if (compress2(compressed.data(), &compressed_size, raw.data(), static_cast<uLong>(raw.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};
  }
  compressed.resize(compressed_size);
  Bytes png(png_signature.begin(), png_signature.end());
  put_chunk(png, "IHDR", header_of(picture));
  put_chunk(png, "IDAT", compressed);
  put_chunk(png, "IEND", {});
  return png;
}

}  // namespace platform
