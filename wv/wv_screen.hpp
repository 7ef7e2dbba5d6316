#pragma once
// The colours of WV's screens, white on blue with titles and keys in yellow, and the
// writing of a text in one of them.

#include <string_view>

#include "platform/console.hpp"

namespace wv {

using platform::Colour;

constexpr Colour text_foreground = Colour::bright_white, screen_background = Colour::blue;
constexpr Colour title_foreground = Colour::yellow;

// Writes the text at (row, column) in `foreground` on WV's background.
inline void write_in_colour(platform::Console& console, int row, int column, Colour foreground,
                            std::string_view text) {
  console.color(foreground, screen_background);
  platform::write_at(console, row, column, text);
}

}  // namespace wv
