/*
 * Decides how the graphics screen is drawn, from a setting, the terminal's answers and the size of
 * a cell in pixels. The setting's text becomes an optional drawing, which first decides whether
 * the terminal has to be asked and then, with the answers, gives the wanted drawing. An image is
 * kept only if the picture fits the rows it may cover; otherwise the result is braille.
 */
#include "platform/terminal/chart_drawing.hpp"

#include <array>
#include <utility>

#include "platform/console.hpp"
#include "platform/terminal/image_layout.hpp"

namespace platform {
namespace {

constexpr std::array<std::pair<std::string_view, ChartDrawing>, 3> drawing_names = {{
    {"sixel", ChartDrawing::sixel},
    {"kitty", ChartDrawing::kitty},
    {"braille", ChartDrawing::braille},
}};

bool is_image(ChartDrawing drawing) { return drawing != ChartDrawing::braille; }

}  // namespace

std::optional<ChartDrawing> chart_drawing_named(const char* setting) {
  // A string_view cannot be compared with a null pointer, so an unset setting has to leave before
  // the loop.
  if (setting == nullptr) return std::nullopt;
  for (const auto& [name, drawing] : drawing_names) {
    if (name == setting) return drawing;
  }
  // An unknown name counts as no setting, so the terminal's answers still decide.
  return std::nullopt;
}

int image_rows(ChartDrawing drawing) {
  return drawing == ChartDrawing::sixel ? text_rows - 1 : text_rows;
}

bool chart_drawing_needs_answers(std::optional<ChartDrawing> setting, bool linux_console) {
  // A setting outweighs the console check: one that names an image has the terminal asked even on
  // the Linux console.
  return setting ? is_image(*setting) : !linux_console;
}

ChartDrawing choose_chart_drawing(std::optional<ChartDrawing> setting,
                                  const TerminalAnswers& answers, PixelSize cell) {
  ChartDrawing wanted = ChartDrawing::braille;
  if (setting) {
    wanted = *setting;
  } else if (answers.kitty_graphics) {
    // The kitty protocol where both are offered: it needs no colour registers and keeps
    // the cursor where it is.
    wanted = ChartDrawing::kitty;
  } else if (answers.sixel) {
    wanted = ChartDrawing::sixel;
  }
  // This holds for a drawing the user set as well. The rows depend on the drawing: cells 8 pixels
  // high give kitty 25 * 8 = 200 pixels but sixel only 24 * 8 = 192.
  if (is_image(wanted) && image_layout(cell, image_rows(wanted)).scale == 0) {
    return ChartDrawing::braille;
  }
  return wanted;
}

}  // namespace platform
