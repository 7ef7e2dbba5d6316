#pragma once
// How the terminal draws the graphics screen, chosen in this one place: an exact image
// (sixel or the kitty protocol) where the terminal says it shows one and its cell size in
// pixels is known, character cells elsewhere (chart_cells.hpp: braille, the block
// characters of the Linux console, or ASCII without UTF-8). SUITE_CHART (sixel, kitty,
// braille, blocks, ascii) overrides the choice.

#include <optional>
#include <string_view>

#include "platform/environment.hpp"
#include "platform/terminal/terminal_answers.hpp"

namespace platform {

enum class ChartDrawing { braille, blocks, ascii, sixel, kitty };

// The drawings that are images rather than character cells.
bool is_image(ChartDrawing drawing);

// The drawing a setting names; nullopt for no setting or a name that is none.
std::optional<ChartDrawing> chart_drawing_named(const char* setting);

// Whether the terminal is to be asked at all: only when the answers may choose an image.
// The Linux console shows none, and prints what it does not know of the queries.
bool chart_drawing_needs_answers(std::optional<ChartDrawing> setting, bool linux_console);

// The rows of the screen an image may cover: a sixel image that reaches the last row
// makes the terminal scroll (xterm, as the VT340), so sixel keeps to 24.
int image_rows(ChartDrawing drawing);

// The character-cell drawing a terminal can show: braille where it shows UTF-8 and its font
// has braille; the console font's blocks on the Linux console; ASCII without UTF-8.
ChartDrawing character_chart_drawing(bool linux_console, bool utf8);

// The drawing for the setting (if any) and the terminal's answers. An image needs the
// size of a cell in pixels (`cell`, from the answers or the window size) and room for the
// picture at its own size at least; without them, and without an image, the chart is
// drawn in `characters` (from character_chart_drawing).
ChartDrawing choose_chart_drawing(std::optional<ChartDrawing> setting,
                                  const TerminalAnswers& answers, PixelSize cell,
                                  ChartDrawing characters);

}  // namespace platform
