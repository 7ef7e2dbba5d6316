/*
 * Checks which drawing is chosen for the chart and when the terminal has to be asked. Each row of
 * the table sends its setting through chart_drawing_named and the result through
 * choose_chart_drawing, so reading the setting is tested together with the choice. The answers are
 * built by hand and no terminal is involved.
 */
#include "platform/terminal/chart_drawing.hpp"

#include <gtest/gtest.h>

namespace {

using platform::ChartDrawing;
using platform::TerminalAnswers;

// A terminal that replied: answered(false, false) is one that offers no image, while the empty {}
// in the table stands for one that said nothing.
TerminalAnswers answered(bool sixel, bool kitty) {
  TerminalAnswers answers;
  answers.device_attributes = true;
  answers.sixel = sixel;
  answers.kitty_graphics = kitty;
  return answers;
}

struct ChoiceCase {
  const char* name;
  // The raw text of the setting, null where none is set.
  const char* setting;
  TerminalAnswers answers;
  platform::PixelSize cell;
  ChartDrawing drawing;
};

TEST(ChooseChartDrawing, FollowsTheAnswersAndTheSetting) {
  // Roomy cells, 24 * 23 = 552 pixels high in all for sixel, so that in the rows using them only
  // the setting and the answers decide.
  const platform::PixelSize cell{12, 23};
  // The 8 x 8 cells separate the two image kinds: the picture needs 200 pixels in height, sixel
  // gets 24 * 8 = 192 and falls back to braille, kitty gets 25 * 8 = 200 and just fits. An empty
  // cell size rules out an image even when the setting asks for one.
  const ChoiceCase cases[] = {
      {"no answer", nullptr, {}, cell, ChartDrawing::braille},
      {"tmux", nullptr, answered(false, false), cell, ChartDrawing::braille},
      {"xterm vt340", nullptr, answered(true, false), cell, ChartDrawing::sixel},
      {"kitty", nullptr, answered(false, true), cell, ChartDrawing::kitty},
      {"both: kitty", nullptr, answered(true, true), cell, ChartDrawing::kitty},
      {"sixel without a pixel size", nullptr, answered(true, false), {}, ChartDrawing::braille},
      {"cells too small for the picture",
       nullptr,
       answered(true, false),
       {3, 8},
       ChartDrawing::braille},
      {"sixel needs 24 rows of 200 pixels",
       nullptr,
       answered(true, false),
       {8, 8},
       ChartDrawing::braille},
      {"kitty has 25 rows", nullptr, answered(false, true), {8, 8}, ChartDrawing::kitty},
      {"set to braille", "braille", answered(true, true), cell, ChartDrawing::braille},
      {"set to sixel", "sixel", {}, cell, ChartDrawing::sixel},
      {"set to kitty", "kitty", answered(true, false), cell, ChartDrawing::kitty},
      {"set without a pixel size", "kitty", {}, {}, ChartDrawing::braille},
      {"unknown setting", "png", answered(true, false), cell, ChartDrawing::sixel},
  };
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(
        platform::choose_chart_drawing(platform::chart_drawing_named(c.setting), c.answers, c.cell),
        c.drawing)
        << c.name;
  }
}

TEST(ChooseChartDrawing, AsksTheTerminalOnlyWhenAnImageMayBeChosen) {
  EXPECT_TRUE(platform::chart_drawing_needs_answers(std::nullopt, false));
  EXPECT_TRUE(platform::chart_drawing_needs_answers(ChartDrawing::sixel, false));
  EXPECT_TRUE(platform::chart_drawing_needs_answers(ChartDrawing::kitty, false));
  EXPECT_FALSE(platform::chart_drawing_needs_answers(ChartDrawing::braille, false));
  // The Linux console is asked only when the setting names an image.
  EXPECT_FALSE(platform::chart_drawing_needs_answers(std::nullopt, true));
  EXPECT_TRUE(platform::chart_drawing_needs_answers(ChartDrawing::sixel, true));
}

}  // namespace
