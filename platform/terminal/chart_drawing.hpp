#pragma once
// How the terminal draws the graphics screen, chosen in this one place: an exact image
// (sixel or the kitty protocol) where the terminal says it shows one and its cell size in
// pixels is known, braille cells elsewhere. SUITE_CHART (sixel, kitty, braille) overrides
// the choice.

#include <optional>
#include <string_view>

#include "platform/terminal/terminal_answers.hpp"

namespace platform {

enum class ChartDrawing { braille, sixel, kitty };

// The environment variable that overrides the choice.
constexpr std::string_view chart_drawing_variable = "SUITE_CHART";

// The drawing a setting names; nullopt for no setting or a name that is none.
std::optional<ChartDrawing> chart_drawing_named(const char* setting);

// Whether the terminal is to be asked at all: only when the answers may choose an image.
// The Linux console shows none, and prints what it does not know of the queries.
bool chart_drawing_needs_answers(std::optional<ChartDrawing> setting, bool linux_console);

// The rows of the screen an image may cover: a sixel image that reaches the last row
// makes the terminal scroll (xterm, as the VT340), so sixel keeps to 24.
int image_rows(ChartDrawing drawing);

// The drawing for the setting (if any) and the terminal's answers. An image needs the
// size of a cell in pixels (`cell`, from the answers or the window size) and room for the
// picture at its own size at least; without them the chart is drawn in braille.
ChartDrawing choose_chart_drawing(std::optional<ChartDrawing> setting,
                                  const TerminalAnswers& answers, PixelSize cell);

}  // namespace platform
