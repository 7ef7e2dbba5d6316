#pragma once
// Pictures of the virtual graphics screen, for looking at a chart and for comparing runs:
// chart.png (what the screen shows: the pixels with the text of the 40 x 25 grid drawn
// over them, as the terminal shows it), chart.pbm (the drawn pixels alone, plain P1,
// 1 = foreground) and chart.txt (the 40 x 25 text grid as 25 lines).

#include <filesystem>
#include <string>

#include "platform/virtual/virtual_console.hpp"

namespace tools {

// Writes the three files into out_dir (made if missing). False when one could not be
// written.
bool write_chart_images(const platform::VirtualConsole& console,
                        const std::filesystem::path& out_dir);

// Plain PBM of the drawn pixels; rows are split into lines of 64 digits.
std::string chart_pbm(const platform::VirtualConsole& console);
// The text grid: 25 lines of 40 characters in UTF-8, each ending in a line feed.
std::string chart_text(const platform::VirtualConsole& console);

}  // namespace tools
