#include "platform/terminal/sixel_image.hpp"

#include <string_view>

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

// The sixel bits of one column of a band in one colour.
int column_bits(const Picture& picture, int x, int top, bool foreground) {
  int bits = 0;
  for (int dy = 0; dy < band_height && top + dy < picture.height; ++dy) {
    if (picture.at(x, top + dy) == foreground) bits |= 1 << dy;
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

// The pixels of one colour in a band; false when there are none (nothing is written).
bool put_band_colour(std::string& out, const Picture& picture, int top, bool foreground) {
  std::string line;
  char run_sixel = 0;
  int run = 0;
  for (int x = 0; x < picture.width; ++x) {
    char sixel = static_cast<char>(sixel_offset + column_bits(picture, x, top, foreground));
    if (sixel != run_sixel && run > 0) put_run(line, run_sixel, run);
    run = sixel == run_sixel ? run + 1 : 1;
    run_sixel = sixel;
  }
  // A run of empty sixels at the end of the line needs no bytes.
  bool ends_empty = run_sixel == sixel_offset;
  if (ends_empty && run == picture.width) return false;
  if (!ends_empty) put_run(line, run_sixel, run);
  out += foreground ? "#1" : "#0";
  out += line;
  return true;
}

}  // namespace

std::string sixel_image(const Picture& picture) {
  std::string out(sixel_start);
  out += "\"1;1;" + std::to_string(picture.width) + ";" + std::to_string(picture.height);
  out += colour_registers;
  for (int top = 0; top < picture.height; top += band_height) {
    if (top > 0) out += next_band;
    bool painted = put_band_colour(out, picture, top, false);
    if (painted) out += band_start;
    if (!put_band_colour(out, picture, top, true) && painted) out.pop_back();
  }
  out += sixel_end;
  return out;
}

}  // namespace platform
