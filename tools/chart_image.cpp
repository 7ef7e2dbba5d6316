/*
 * Turns the screen of a virtual console into three files that can be looked at or compared. The
 * PBM is built from the surface picture and the text from the character cells, while the PNG
 * encodes the graphics picture, which has both. The two string builders only read the console, so
 * they can be called without writing anything.
 */
#include "tools/chart_image.hpp"

#include <fstream>
#include <system_error>

#include "platform/cp437.hpp"
#include "platform/picture.hpp"
#include "platform/png_image.hpp"

namespace tools {
namespace {

template <typename Bytes>
bool write_file(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

std::string chart_pbm(const platform::VirtualConsole& console) {
  constexpr int digits_per_line = 64;
  platform::Picture surface = platform::surface_picture(console.screen());
  std::string pbm =
      "P1\n" + std::to_string(surface.width) + " " + std::to_string(surface.height) + "\n";
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      pbm += surface.at(x, y) ? '1' : '0';
      // A row of 320 pixels becomes five lines of 64 digits, and the fifth break also ends the
      // row.
      if ((x + 1) % digits_per_line == 0) pbm += '\n';
    }
  }
  return pbm;
}

std::string chart_text(const platform::VirtualConsole& console) {
  std::string text;
  for (int row = 1; row <= platform::text_rows; ++row) {
    for (int column = 1; column <= platform::graphics_text_columns; ++column) {
      text += platform::cp437_to_utf8(console.cell(row, column).character);
    }
    text += '\n';
  }
  return text;
}

bool write_chart_images(const platform::VirtualConsole& console,
                        const std::filesystem::path& out_dir) {
  // The error is not looked at: without the folder the writes below fail and give false.
  std::error_code error;
  std::filesystem::create_directories(out_dir, error);
  std::vector<std::uint8_t> png =
      platform::encode_png(platform::graphics_picture(console.screen()));
  bool written = !png.empty() && write_file(out_dir / "chart.png", png);
  // The call stands left of && so that this file is still written when an earlier one failed.
  written = write_file(out_dir / "chart.pbm", chart_pbm(console)) && written;
  written = write_file(out_dir / "chart.txt", chart_text(console)) && written;
  return written;
}

}  // namespace tools
