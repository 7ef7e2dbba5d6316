/*
 * Encodes two-colour pictures, decodes the bytes with a small decoder of its own and compares each
 * pixel with the source. The decoder starts all pixels at -1, so one that the encoder left
 * unpainted matches neither 0 nor 1 and fails the comparison. A second test looks at the colour
 * definitions and the total length.
 */
#include "platform/terminal/sixel_image.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::Picture;

// A small sixel decoder: raster size, colour registers 0 and 1 (black and white), colour
// selection, repeats, carriage return and next band. Pixels never painted stay -1.
struct Decoded {
  int width = 0, height = 0;
  std::vector<int> pixels;
  std::map<int, std::string> registers;
};

Decoded decode_sixel(const std::string& bytes) {
  Decoded out;
  EXPECT_TRUE(bytes.starts_with("\x1BP")) << "no DCS";
  EXPECT_TRUE(bytes.ends_with("\x1B\\")) << "no ST";
  std::size_t at = bytes.find('q') + 1;
  std::size_t end = bytes.size() - 2;
  // Without a digit at `at` this gives 0 and moves nothing; the caller steps over each ';' itself.
  auto number = [&]() {
    int value = 0;
    while (at < end && std::isdigit(static_cast<unsigned char>(bytes[at]))) {
      value = value * 10 + (bytes[at++] - '0');
    }
    return value;
  };
  int colour = 0, x = 0, band = 0;
  while (at < end) {
    char c = bytes[at++];
    if (c == '"') {
      number(), ++at, number(), ++at;
      out.width = number(), ++at;
      out.height = number();
      out.pixels.assign(static_cast<std::size_t>(out.width * out.height), -1);
    } else if (c == '#') {
      colour = number();
      // A ';' here makes it a colour definition, kept as text from that ';' on; without one the
      // colour is only selected.
      if (at < end && bytes[at] == ';') {
        std::size_t start = at;
        while (at < end &&
               (bytes[at] == ';' || std::isdigit(static_cast<unsigned char>(bytes[at]))))
          ++at;
        out.registers[colour] = bytes.substr(start, at - start);
      }
    } else if (c == '$') {
      x = 0;
    } else if (c == '-') {
      x = 0, ++band;
    } else if (c == '!' || (c >= '?' && c <= '~')) {
      int count = 1;
      // The repeated sixel follows the count: "!600~" goes on as '~' with count 600.
      if (c == '!') count = number(), c = bytes[at++];
      for (int k = 0; k < count; ++k, ++x) {
        for (int dy = 0; dy < 6; ++dy) {
          int y = band * 6 + dy;
          // A clear bit leaves the pixel alone, so the second colour's pass keeps the first's. 'B'
          // is '?' + 3 and paints rows 0 and 1.
          if (((c - '?') >> dy & 1) == 0) continue;
          EXPECT_TRUE(x < out.width && y < out.height) << "pixel outside the raster";
          if (x < out.width && y < out.height) out.pixels[y * out.width + x] = colour;
        }
      }
    } else {
      ADD_FAILURE() << "unexpected byte " << int(c);
    }
  }
  return out;
}

Picture pattern(int width, int height, int seed) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Long runs (repeats) and single pixels (no repeats) both.
      picture.set(x, y, (x / (1 + seed) + y * seed) % 7 < 3 || x == y);
    }
  }
  return picture;
}

TEST(SixelImage, DecodesToTheSamePixelsEveryOnePainted) {
  // The heights end differently: 400 leaves a last band of 4 rows, 7 one of a single row, and 6
  // fills its band exactly.
  for (auto [width, height, seed] : {std::tuple{640, 400, 3}, std::tuple{13, 7, 0},
                                     std::tuple{1, 1, 1}, std::tuple{100, 6, 5}}) {
    Picture picture = pattern(width, height, seed);
    Decoded decoded = decode_sixel(platform::sixel_image(picture));
    ASSERT_EQ(decoded.width, width);
    ASSERT_EQ(decoded.height, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ASSERT_EQ(decoded.pixels[y * width + x], picture.at(x, y) ? 1 : 0)
            << width << "x" << height << " at " << x << "," << y;
      }
    }
  }
}

TEST(SixelImage, DefinesBlackAndWhiteAndUsesRepeats) {
  Picture picture(600, 12);
  // Each band is "#0!600~", 7 bytes; with the '-' between them and 47 bytes of start, raster,
  // registers and end that makes 62.
  std::string sixel = platform::sixel_image(picture);
  Decoded decoded = decode_sixel(sixel);
  EXPECT_EQ(decoded.registers[0], ";2;0;0;0");
  EXPECT_EQ(decoded.registers[1], ";2;100;100;100");
  // Two bands of background: one repeat each, no foreground.
  EXPECT_LT(sixel.size(), 80u);
}

}  // namespace
