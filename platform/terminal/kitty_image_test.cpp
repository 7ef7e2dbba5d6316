/*
 * Checks the escape sequences by decoding them again with code of the test's own: decode_kitty
 * splits the chunks, joins their data, undoes the base64 and unpacks the PNG into a Picture. The
 * tests compare that picture with the one sent, look at the keys of the first chunk, and check
 * base64 against known texts.
 */
#include "platform/terminal/kitty_image.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>

namespace {

using platform::Picture;

// Collects six bits for each character and gives out a byte as soon as eight are there. "Zg=="
// gives 12 bits: one byte 'f', and four left-over bits that are dropped at the '='.
std::string unbase64(std::string_view text) {
  static const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    std::size_t value = alphabet.find(c);
    EXPECT_NE(value, std::string::npos) << "not base64: " << c;
    // Bits already given out are not cleared; they move up and fall off the top, and the mask
    // below hides them.
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

// PNG numbers are big-endian. at() throws on a PNG that is too short, so the test fails instead of
// reading past its end.
std::uint32_t u32(const std::string& bytes, std::size_t at) {
  auto b = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes.at(i)));
  };
  return b(at) << 24 | b(at + 1) << 16 | b(at + 2) << 8 | b(at + 3);
}

// A small decoder of what kitty_image sends: the escape sequences, their keys, the
// chunks joined, the PNG's header and rows (1-bit greyscale, filter None).
struct Decoded {
  std::map<std::string, std::string> keys;  // of the first chunk
  Picture picture;
  int chunks = 0;
};

Decoded decode_kitty(const std::string& bytes) {
  Decoded out;
  std::string payload;
  std::size_t at = 0;
  bool more = true;
  while (more) {
    EXPECT_EQ(bytes.compare(at, 3, "\x1B_G"), 0) << "chunk " << out.chunks;
    std::size_t end = bytes.find("\x1B\\", at);
    std::size_t semicolon = bytes.find(';', at);
    std::string control = bytes.substr(at + 3, semicolon - at - 3);
    std::string data = bytes.substr(semicolon + 1, end - semicolon - 1);
    EXPECT_LE(data.size(), 4096u);
    std::map<std::string, std::string> keys;
    for (std::size_t start = 0; start < control.size();) {
      std::size_t comma = control.find(',', start);
      if (comma == std::string::npos) comma = control.size();
      std::string pair = control.substr(start, comma - start);
      keys[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
      start = comma + 1;
    }
    EXPECT_EQ(keys["q"], "2") << "every chunk is quiet";
    // The later chunks carry just `q` and `m`, so the keys worth checking are kept from the first.
    if (out.chunks++ == 0) out.keys = keys;
    more = keys["m"] == "1";
    payload += data;
    at = end + 2;
  }
  // The last chunk must end the text: nothing may follow the one with m=0.
  EXPECT_EQ(at, bytes.size());
  std::string png = unbase64(payload);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // The 8-byte signature, then the header chunk's length and type of 4 bytes each, put the width
  // at 16 and the height at 20.
  int width = static_cast<int>(u32(png, 16)), height = static_cast<int>(u32(png, 20));
  EXPECT_EQ(png[24], 1);  // bit depth
  EXPECT_EQ(png[25], 0);  // greyscale
  std::size_t idat = png.find("IDAT");
  // A chunk's length stands in the four bytes before its type.
  std::string compressed = png.substr(idat + 4, u32(png, idat - 4));
  std::size_t row_bytes = (static_cast<std::size_t>(width) + 7) / 8;
  // Each row starts with a filter byte: 9 pixels need 2 bytes, so a row takes 3.
  std::string raw((row_bytes + 1) * height, '\0');
  uLongf size = static_cast<uLongf>(raw.size());
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                       reinterpret_cast<const Bytef*>(compressed.data()),
                       static_cast<uLong>(compressed.size())),
            Z_OK);
  out.picture = Picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      auto byte = static_cast<std::uint8_t>(raw[y * (row_bytes + 1) + 1 + x / 8]);
      out.picture.set(x, y, (byte >> (7 - x % 8)) & 1);
    }
  }
  return out;
}

TEST(KittyImage, DecodesToTheSamePixels) {
  // Noise does not compress: the big picture needs several chunks.
  for (auto [width, height] : {std::pair{960, 560}, std::pair{9, 3}}) {
    Picture picture(width, height);
    std::uint32_t state = 12345;
    for (std::uint8_t& pixel : picture.pixels) {
      // A fixed start value gives the same noise in every run.
      state = state * 1103515245 + 12345;
      pixel = (state >> 16) & 1;
    }
    Decoded decoded = decode_kitty(platform::kitty_image(picture, 1, 0));
    EXPECT_EQ(decoded.picture, picture) << width << "x" << height;
    if (width > 100) {
      EXPECT_GT(decoded.chunks, 1);
    }
  }
}

TEST(KittyImage, ShowsThePngAtTheCursorWithoutMovingIt) {
  Decoded decoded = decode_kitty(platform::kitty_image(Picture(4, 4), 2, 2));
  EXPECT_EQ(decoded.keys["a"], "T");
  EXPECT_EQ(decoded.keys["f"], "100");
  EXPECT_EQ(decoded.keys["C"], "1");
  EXPECT_EQ(decoded.keys["i"], "2");
  EXPECT_EQ(decoded.keys["z"], "2");
}

TEST(KittyImage, Base64OfKnownTexts) {
  for (auto [text, encoded] : {std::pair{"", ""}, std::pair{"f", "Zg=="}, std::pair{"fo", "Zm8="},
                               std::pair{"foo", "Zm9v"}, std::pair{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(platform::base64(text), encoded);
  }
}

}  // namespace
