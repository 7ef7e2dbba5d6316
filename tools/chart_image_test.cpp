#include "tools/chart_image.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/test_machine.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t read_u32(const Bytes& bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes.at(offset)) << 24 | bytes.at(offset + 1) << 16 |
         bytes.at(offset + 2) << 8 | bytes.at(offset + 3);
}

// A bit-by-bit CRC-32, independent of the table of the encoder.
std::uint32_t slow_crc32(const Bytes& bytes, std::size_t offset, std::size_t length) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = offset; i < offset + length; ++i) {
    crc ^= bytes[i];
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
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
  std::vector<Chunk> chunks;
  std::size_t offset = 8;
  while (offset + 12 <= png.size()) {
    std::uint32_t length = read_u32(png, offset);
    Chunk chunk;
    chunk.type.assign(png.begin() + static_cast<std::ptrdiff_t>(offset + 4),
                      png.begin() + static_cast<std::ptrdiff_t>(offset + 8));
    chunk.data.assign(png.begin() + static_cast<std::ptrdiff_t>(offset + 8),
                      png.begin() + static_cast<std::ptrdiff_t>(offset + 8 + length));
    EXPECT_EQ(read_u32(png, offset + 8 + length), slow_crc32(png, offset + 4, length + 4))
        << chunk.type;
    chunks.push_back(std::move(chunk));
    offset += 12 + length;
  }
  EXPECT_EQ(offset, png.size());
  return chunks;
}

// Reads the stored deflate blocks of a zlib stream back into the raw bytes, checking the
// header, each block's LEN and NLEN and the Adler-32 at the end.
Bytes unstore(const Bytes& zlib) {
  EXPECT_EQ(zlib.at(0), 0x78);
  EXPECT_EQ((zlib.at(0) * 256 + zlib.at(1)) % 31, 0);
  Bytes raw;
  std::size_t offset = 2;
  bool last = false;
  while (!last) {
    std::uint8_t header = zlib.at(offset);
    last = header & 1;
    EXPECT_EQ(header >> 1, 0) << "not a stored block";
    unsigned length = zlib.at(offset + 1) | zlib.at(offset + 2) << 8;
    unsigned nlength = zlib.at(offset + 3) | zlib.at(offset + 4) << 8;
    EXPECT_EQ(length ^ nlength, 0xFFFFu);
    raw.insert(raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(offset + 5),
               zlib.begin() + static_cast<std::ptrdiff_t>(offset + 5 + length));
    offset += 5 + length;
  }
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(read_u32(zlib, offset), (b << 16 | a));
  EXPECT_EQ(offset + 4, zlib.size());
  return raw;
}

TEST(ChartImage, ChecksumsOfKnownTexts) {
  const std::string digits = "123456789", word = "Wikipedia";
  EXPECT_EQ(tools::crc32(Bytes(digits.begin(), digits.end())), 0xCBF43926u);
  EXPECT_EQ(tools::adler32(Bytes(word.begin(), word.end())), 0x11E60398u);
}

TEST(ChartImage, PngIsGreyscaleWithStoredBlocksOfTheRows) {
  platform::VirtualConsole console;
  console.screen_graphics();
  console.line(10, 20, 19, 20, platform::solid_line);
  console.locate(2, 3);
  console.print("A");
  Bytes grey = tools::screen_image(console);
  for (std::uint8_t& value : grey) value = value ? 255 : 0;
  std::vector<Chunk> chunks = read_chunks(tools::encode_png(320, 200, grey));

  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 1, 64, 0, 0, 0, 200, 8, 0, 0, 0, 0}));
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_TRUE(chunks[2].data.empty());

  Bytes raw = unstore(chunks[1].data);
  ASSERT_EQ(raw.size(), 200u * 321u);
  auto at = [&](int x, int y) { return raw[static_cast<std::size_t>(y * 321 + 1 + x)]; };
  for (int y = 0; y < 200; ++y) EXPECT_EQ(raw[static_cast<std::size_t>(y * 321)], 0) << y;
  for (int x = 10; x <= 19; ++x) EXPECT_EQ(at(x, 20), 255) << x;
  EXPECT_EQ(at(9, 20), 0);
  EXPECT_EQ(at(20, 20), 0);
  EXPECT_EQ(at(10, 21), 0);
  // The top row of "A" in the cell at row 2, column 3 (x 16 to 23, y 8 to 15): .###.
  EXPECT_EQ(at(17, 8), 0);
  EXPECT_EQ(at(18, 8), 255);
  EXPECT_EQ(at(20, 8), 255);
  EXPECT_EQ(at(21, 8), 0);
}

TEST(ChartImage, LargeImagesSplitIntoSeveralStoredBlocks) {
  Bytes grey(300 * 300);
  for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<std::uint8_t>(i * 7);
  std::vector<Chunk> chunks = read_chunks(tools::encode_png(300, 300, grey));
  ASSERT_EQ(chunks.size(), 3u);
  Bytes raw = unstore(chunks[1].data);
  ASSERT_EQ(raw.size(), 300u * 301u);
  EXPECT_EQ(raw[301 * 299 + 1 + 299], grey[300 * 299 + 299]);
  EXPECT_EQ(raw[301 * 150 + 1 + 17], grey[300 * 150 + 17]);
}

TEST(ChartImage, PbmHoldsTheDrawnPixels) {
  platform::VirtualConsole console;
  console.screen_graphics();
  console.line(0, 0, 9, 0, platform::solid_line);
  console.line(70, 1, 70, 1, platform::solid_line);
  console.locate(1, 1);
  console.print("Text is not in the PBM");
  std::string pbm = tools::chart_pbm(console);
  ASSERT_EQ(pbm.substr(0, 11), "P1\n320 200\n");
  std::string body = pbm.substr(11);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < body.size();) {
    std::size_t end = body.find('\n', start);
    lines.push_back(body.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 1000u);  // 5 lines of 64 digits per row
  for (const std::string& line : lines) ASSERT_EQ(line.size(), 64u);
  EXPECT_EQ(lines[0], std::string(10, '1') + std::string(54, '0'));
  EXPECT_EQ(lines[6], "0000001" + std::string(57, '0'));  // x 70 of y 1: line 5 + 1, digit 6
  EXPECT_EQ(std::count(body.begin(), body.end(), '1'), 11);
}

TEST(ChartImage, TextIsTheGridOf40By25) {
  platform::VirtualConsole console;
  console.screen_graphics();
  console.locate(1, 14);
  console.print("W.EUROPE (London)");
  console.locate(25, 39);
  console.print("\xF8Z");
  std::string text = tools::chart_text(console);
  ASSERT_EQ(text.size(), 25u * 41u + 1);  // the degree sign takes two bytes
  EXPECT_EQ(text.substr(0, 41), "             W.EUROPE (London)          \n");
  EXPECT_EQ(text.substr(24 * 41), std::string(38, ' ') + "°Z\n");
}

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ChartImage, WritesTheThreeFiles) {
  testing_support::ScratchDirectory scratch;
  platform::VirtualConsole console;
  console.screen_graphics();
  console.line(60, 30, 60, 190, platform::solid_line);
  std::filesystem::path out = scratch.path() / "out";
  ASSERT_TRUE(tools::write_chart_images(console, out));
  EXPECT_EQ(read_all(out / "chart.pbm"), tools::chart_pbm(console));
  EXPECT_EQ(read_all(out / "chart.txt"), tools::chart_text(console));
  std::string png = read_all(out / "chart.png");
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_GT(png.size(), 200u * 321u);
}

TEST(ChartImage, ReportsAFolderThatCannotBeMade) {
  testing_support::ScratchDirectory scratch;
  std::ofstream(scratch.path() / "file") << "x";
  platform::VirtualConsole console;
  console.screen_graphics();
  EXPECT_FALSE(tools::write_chart_images(console, scratch.path() / "file"));
}

}  // namespace
