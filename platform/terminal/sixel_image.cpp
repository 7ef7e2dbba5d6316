#include "platform/terminal/sixel_image.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr int band_height = 6;      // one sixel is a column of six pixels
constexpr char sixel_offset = 63;   // '?' is the sixel with no pixel set
constexpr int shortest_repeat = 4;  // "!4x" is shorter than "xxxx" from four on

// DCS: aspect 0 (overridden below), P2 1 (pixels not painted keep what is there).
constexpr std::string_view sixel_start = "\x1BP0;1;0q";
constexpr std::string_view sixel_end = "\x1B\\";
// The two colour registers, as RGB percentages: 0 black (background), 1 white.
constexpr std::string_view colour_registers = "#0;2;0;0;0#1;2;100;100;100";
constexpr char next_band = '-';
constexpr char band_start = '$';  // back to the band's left edge for the other colour

// The sixel bits of every column of the band from row `top`: bit n is the pixel n rows
// down, set for the foreground.
std::vector<std::uint8_t> band_bits(const Picture& picture, int top) {
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(picture.width), 0);
  for (int dy = 0; dy < band_height && top + dy < picture.height; ++dy) {
    const std::uint8_t* row = &picture.pixels[static_cast<std::size_t>(top + dy) * picture.width];
    for (std::size_t x = 0; x < bits.size(); ++x)
      bits[x] |= static_cast<std::uint8_t>(row[x] << dy);
  }
  return bits;
}

void put_run(std::string& out, char sixel, int count) {
  if (count >= shortest_repeat) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// The pixels of one colour in a band (`mask`: the band's rows within the picture); false
// when there are none (nothing is written).
bool put_band_colour(std::string& out, const std::vector<std::uint8_t>& bits, std::uint8_t mask,
                     bool foreground) {
  std::size_t start = out.size();
  out += foreground ? "#1" : "#0";
  char run_sixel = 0;
  int run = 0;
  for (std::uint8_t column : bits) {
    auto painted = static_cast<std::uint8_t>((foreground ? column : ~column) & mask);
    char sixel = static_cast<char>(sixel_offset + painted);
    if (sixel != run_sixel && run > 0) put_run(out, run_sixel, run);
    run = sixel == run_sixel ? run + 1 : 1;
    run_sixel = sixel;
  }
  // A run of empty sixels at the end of the line needs no bytes.
  bool ends_empty = run_sixel == sixel_offset;
  if (ends_empty && run == static_cast<int>(bits.size())) {
    out.resize(start);
    return false;
  }
  if (!ends_empty) put_run(out, run_sixel, run);
  return true;
}

}  // namespace

std::string sixel_image(const Picture& picture) {
  std::string out(sixel_start);
  out += "\"1;1;" + std::to_string(picture.width) + ";" + std::to_string(picture.height);
  out += colour_registers;
  for (int top = 0; top < picture.height; top += band_height) {
    if (top > 0) out += next_band;
    int rows = std::min(band_height, picture.height - top);
    auto mask = static_cast<std::uint8_t>((1 << rows) - 1);
    std::vector<std::uint8_t> bits = band_bits(picture, top);
    bool painted = put_band_colour(out, bits, mask, false);
    if (painted) out += band_start;
    if (!put_band_colour(out, bits, mask, true) && painted) out.pop_back();
  }
  out += sixel_end;
  return out;
}

}  // namespace platform
