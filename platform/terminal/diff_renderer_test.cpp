#include "platform/terminal/diff_renderer.hpp"

#include <gtest/gtest.h>

namespace {

using platform::render_frame;
using platform::TerminalCell;
using platform::TerminalFrame;

TerminalFrame blue_frame() {
  TerminalFrame frame;
  for (auto& row : frame.cells) row.fill(TerminalCell{" ", 7, 1});
  return frame;
}

TEST(DiffRenderer, SendsOnlyWhatChanged) {
  struct Case {
    const char* name;
    void (*change)(TerminalFrame&);
    const char* bytes;
  };
  const Case cases[] = {
      {"nothing", [](TerminalFrame&) {}, ""},
      {"one cell",
       [](TerminalFrame& f) {
         f.cells[4][9] = TerminalCell{"A", 7, 1};
       },
       "\x1B[5;10H\x1B[37;44mA\x1B[1;1H"},
      {"one cell in new colours",
       [](TerminalFrame& f) {
         f.cells[4][9] = TerminalCell{"A", 12, 1};
       },
       "\x1B[5;10H\x1B[91;44mA\x1B[1;1H"},
      {"a run needs one move and one SGR",
       [](TerminalFrame& f) {
         f.cells[0][0] = TerminalCell{"a", 7, 1};
         f.cells[0][1] = TerminalCell{"b", 7, 1};
         f.cells[0][2] = TerminalCell{"c", 7, 1};
       },
       "\x1B[37;44mabc\x1B[1;1H"},
      {"colour change inside a run",
       [](TerminalFrame& f) {
         f.cells[0][0] = TerminalCell{"a", 7, 1};
         f.cells[0][1] = TerminalCell{"b", 0, 11};
       },
       "\x1B[37;44ma\x1B[30;106mb\x1B[1;1H"},
      {"a glyph of code page 437 goes out as UTF-8",
       [](TerminalFrame& f) {
         f.cells[13][0] = TerminalCell{"\u2550", 7, 1};
       },
       "\x1B[14;1H\x1B[37;44m\xE2\x95\x90\x1B[1;1H"},
      {"cursor moved", [](TerminalFrame& f) { f.cursor_row = 9, f.cursor_column = 15; },
       "\x1B[9;15H"},
      {"cursor hidden", [](TerminalFrame& f) { f.cursor_visible = false; }, "\x1B[?25l"},
      {"last cell: the cursor comes back by an explicit move",
       [](TerminalFrame& f) {
         f.cells[24][79] = TerminalCell{"x", 7, 1};
         f.cursor_row = 25, f.cursor_column = 80;
       },
       "\x1B[25;80H\x1B[37;44mx\x1B[25;80H"},
  };
  for (const Case& c : cases) {
    TerminalFrame shown = blue_frame();
    TerminalFrame next = shown;
    c.change(next);
    EXPECT_EQ(render_frame(&shown, next, false), c.bytes) << c.name;
  }
}

TEST(DiffRenderer, UnknownTerminalGetsEverything) {
  TerminalFrame next = blue_frame();
  next.cells[0][0].glyph = "X";
  std::string bytes = render_frame(nullptr, next, false);
  EXPECT_EQ(bytes.rfind("\x1B[0m\x1B[2J\x1B[1;1H\x1B[37;44mX", 0), 0u);
  // 2000 cells, one colour, one move per row after the first.
  // Reset, clear, a move and an SGR, the cells, a move to each later row (rows 2-9 take 6
  // bytes, rows 10-25 take 7), the cursor's move and show.
  EXPECT_EQ(bytes.size(), 4u + 4 + 6 + 8 + 2000 + 8 * 6 + 16 * 7 + 6 + 6);
  EXPECT_NE(bytes.find("\x1B[?25h"), std::string::npos);
}

TEST(DiffRenderer, HiddenCursorPositionIsNotTrusted) {
  TerminalFrame shown = blue_frame();
  shown.cursor_visible = false;
  TerminalFrame next = shown;
  next.cells[0][0].glyph = "a";
  EXPECT_EQ(render_frame(&shown, next, false), "\x1B[1;1H\x1B[37;44ma");
  TerminalFrame moved = shown;
  moved.cursor_row = 20;
  EXPECT_EQ(render_frame(&shown, moved, false), "");
}

TEST(DiffRenderer, LinuxConsoleColours) {
  TerminalFrame shown = blue_frame();
  TerminalFrame next = shown;
  next.cells[0][0] = TerminalCell{"a", 12, 1};
  EXPECT_EQ(render_frame(&shown, next, true), "\x1B[0;1;31;44ma\x1B[1;1H");
}

TEST(DiffRenderer, HighlightMoveIsSmall) {
  // Two 39-cell menu entries swap colours: the size of a "]" in the menu.
  TerminalFrame shown = blue_frame();
  for (int column = 0; column < 39; ++column) {
    shown.cells[15][column] = TerminalCell{"x", 7, 4};
    shown.cells[16][column] = TerminalCell{"y", 0, 11};
  }
  shown.cursor_row = 9, shown.cursor_column = 15;
  TerminalFrame next = shown;
  for (int column = 0; column < 39; ++column) {
    next.cells[15][column].foreground = 0, next.cells[15][column].background = 11;
    next.cells[16][column].foreground = 7, next.cells[16][column].background = 4;
  }
  EXPECT_LE(render_frame(&shown, next, false).size(), 120u);
}

}  // namespace
