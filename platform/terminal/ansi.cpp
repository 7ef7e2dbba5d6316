/*
 * Builds the escape sequences that carry a number, a text or colours; each function returns a new
 * string and sends nothing itself. colours joins a prefix for the brightness to the digit from
 * ansi_base_colour.
 */
#include "platform/terminal/ansi.hpp"

#include <array>

namespace platform::ansi {

std::string cursor_to(int row, int column) {
  return "\x1B[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string cursor_forward(int count) { return "\x1B[" + std::to_string(count) + "C"; }

std::string erase_characters(int count) { return "\x1B[" + std::to_string(count) + "X"; }

std::string repeat_last(int count) { return "\x1B[" + std::to_string(count) + "b"; }

std::string title(std::string_view text) { return "\x1B]2;" + std::string(text) + "\x07"; }

int ansi_base_colour(int dos_colour) {
  // DOS: bit 0 blue, bit 1 green, bit 2 red. ANSI: bit 0 red, bit 1 green, bit 2 blue.
  constexpr std::array<int, 8> ansi = {0, 4, 2, 6, 1, 5, 3, 7};
  // The mask drops the bright bit and keeps the index in the table: DOS 12 is looked up as 4 and
  // gives 1.
  return ansi[dos_colour & 7];
}

std::string colours(int foreground, int background, bool linux_console) {
  bool bright_foreground = (foreground & 8) != 0;
  bool bright_background = (background & 8) != 0;
  std::string fg = std::to_string(ansi_base_colour(foreground));
  std::string bg = std::to_string(ansi_base_colour(background));
  if (linux_console) {
    // Reset first: bold and blink stay on until cleared.
    return std::string("\x1B[0;") + (bright_foreground ? "1;" : "") +
           (bright_background ? "5;" : "") + "3" + fg + ";4" + bg + "m";
  }
  // Prefix and digit make one number: 12 on 11 gives 9 with 1 and 10 with 6, so 91;106.
  return std::string("\x1B[") + (bright_foreground ? "9" : "3") + fg + ";" +
         (bright_background ? "10" : "4") + bg + "m";
}

}  // namespace platform::ansi
