/*
 * Checks the encoder by decoding its output and comparing the pixels with the source picture.
 * read_chunks splits the file and verifies its framing, and decode_png unpacks the rows; both
 * report through EXPECT, so a test goes on after a mismatch. The CRC is computed here separately,
 * so that the encoder's use of zlib's crc32 is not checked against itself.
 */
#include "platform/png_image.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t read_u32(const Bytes& bytes, std::size_t offset) {
  // at() throws when the bytes end early, which fails the test instead of reading past the vector.
  return static_cast<std::uint32_t>(bytes.at(offset)) << 24 | bytes.at(offset + 1) << 16 |
         bytes.at(offset + 2) << 8 | bytes.at(offset + 3);
}

// A bit-by-bit CRC-32, independent of zlib's tables.
std::uint32_t slow_crc32(const Bytes& bytes, std::size_t offset, std::size_t length) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = offset; i < offset + length; ++i) {
    crc ^= bytes[i];
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only for a set bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

struct Chunk {
  std::string type;
  Bytes data;
};

// Splits a PNG into its chunks, checking the signature and every chunk's CRC.
std::vector<Chunk> read_chunks(const Bytes& png) {
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(png.size() > 8 && std::equal(signature.begin(), signature.end(), png.begin()));
  std::vector<Chunk> chunks;
  std::size_t offset = 8;
  // A chunk has at least 12 bytes: 4 of length, 4 of type and 4 of CRC.
  while (offset + 12 <= png.size()) {
    std::uint32_t length = read_u32(png, offset);
    Chunk chunk;
    chunk.type.assign(png.begin() + static_cast<std::ptrdiff_t>(offset + 4),
                      png.begin() + static_cast<std::ptrdiff_t>(offset + 8));
    chunk.data.assign(png.begin() + static_cast<std::ptrdiff_t>(offset + 8),
                      png.begin() + static_cast<std::ptrdiff_t>(offset + 8 + length));
    // The CRC covers the type as well, hence the start at offset + 4 and the 4 extra bytes.
    EXPECT_EQ(read_u32(png, offset + 8 + length), slow_crc32(png, offset + 4, length + 4))
        << chunk.type;
    chunks.push_back(std::move(chunk));
    offset += 12 + length;
  }
  // Bytes left over after the last whole chunk show up here.
  EXPECT_EQ(offset, png.size());
  return chunks;
}

// Decodes the 1-bit greyscale PNG back into a picture.
platform::Picture decode_png(const Bytes& png) {
  std::vector<Chunk> chunks = read_chunks(png);
  EXPECT_EQ(chunks.size(), 3u);
  // EXPECT_EQ does not stop the function, so this return keeps the indexing below inside the
  // vector.
  if (chunks.size() != 3) return {};
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  const Bytes& header = chunks[0].data;
  // After width and height, 4 bytes each, come bit depth 1, greyscale, and zeros for compression,
  // filter and interlace.
  EXPECT_EQ(Bytes(header.begin() + 8, header.end()), (Bytes{1, 0, 0, 0, 0}));
  platform::Picture picture(static_cast<int>(read_u32(header, 0)),
                            static_cast<int>(read_u32(header, 4)));
  std::size_t row_bytes = (static_cast<std::size_t>(picture.width) + 7) / 8;
  Bytes raw((row_bytes + 1) * picture.height);
  // Goes in as the room in the buffer and comes out as the number of bytes unpacked, which has to
  // match exactly.
  uLongf raw_size = static_cast<uLongf>(raw.size());
  EXPECT_EQ(uncompress(raw.data(), &raw_size, chunks[1].data.data(),
                       static_cast<uLong>(chunks[1].data.size())),
            Z_OK);
  EXPECT_EQ(raw_size, raw.size());
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* row = &raw[y * (row_bytes + 1)];
    EXPECT_EQ(row[0], 0) << "filter of row " << y;
    // Byte 0 of the row is the filter, so pixel 9 is bit 6 of byte 2.
    for (int x = 0; x < picture.width; ++x) picture.set(x, y, (row[1 + x / 8] >> (7 - x % 8)) & 1);
  }
  return picture;
}

TEST(PngImage, DecodesToTheSamePixels) {
  // Widths that fill their last byte and widths that do not.
  for (auto [width, height] : {std::pair{320, 200}, std::pair{13, 5}, std::pair{1, 1}}) {
    platform::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
      // The pattern repeats every 5 pixels and shifts from row to row, so a reversed bit order or
      // a slipped row changes the picture.
      for (int x = 0; x < width; ++x) picture.set(x, y, (x * 7 + y * 3) % 5 == 0);
    }
    EXPECT_EQ(decode_png(platform::encode_png(picture)), picture) << width << "x" << height;
  }
}

TEST(PngImage, ChartLikePictureCompressesToAFewKilobytes) {
  platform::Screen screen;
  screen.screen_graphics();
  for (int x = 60; x <= 300; x += 20) screen.line(x, 30, x, 190, 0xCCCC);
  screen.line(60, 190, 300, 30, platform::solid_line);
  screen.locate(1, 14);
  screen.print("W.EUROPE (London)");
  Bytes png = platform::encode_png(platform::graphics_picture(screen));
  // Uncompressed, the 200 rows of 1 + 40 bytes would take 8200 bytes, so the limit can only be met
  // by compression.
  EXPECT_LT(png.size(), 4000u);
  EXPECT_EQ(decode_png(png), platform::graphics_picture(screen));
}

}  // namespace
