#include "platform/terminal/folded_frame.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::TerminalFrame;

// A frame whose rows are named by a letter each ("A" to "Y"), ' ' for a blank row; the
// cursor on `cursor_row`.
TerminalFrame frame_of_rows(const std::string& rows, int cursor_row) {
  static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  TerminalFrame frame;
  for (int row = 0; row < platform::text_rows; ++row) {
    if (rows[static_cast<std::size_t>(row)] == ' ') continue;
    frame.cells[static_cast<std::size_t>(row)][0].glyph =
        std::string_view(letters).substr(static_cast<std::size_t>(row), 1);
  }
  frame.cursor_row = cursor_row;
  return frame;
}

std::string rows_of(const TerminalFrame& frame) {
  std::string rows;
  for (int row = 0; row < frame.rows; ++row) {
    rows += std::string(frame.cells[static_cast<std::size_t>(row)][0].glyph);
  }
  return rows;
}

TEST(FoldedFrame, LeavesOutTheLowestEmptyRowElseTheFarthestFromTheCursor) {
  struct Case {
    std::string rows;  // 25 characters: x for a row that carries something
    int cursor_row;
    int left_out;
  };
  const Case cases[] = {
      {"xxxxxxxxxxxxxxxxxxxxxxxx ", 9, 25},
      {"xxxxxxxxxx xxxxxxxxxx xxx", 9, 22},
      {"xxxxxxxxxx xxxxxxxxxxxxxx", 25, 11},
      {"xxxxxxxxxxxxxxxxxxxxxxxx ", 25, 1},   // the cursor's blank row stays
      {"xxxxxxxxxxxxxxxxxxxxxxxxx", 9, 25},
      {"xxxxxxxxxxxxxxxxxxxxxxxxx", 20, 1},
      {"xxxxxxxxxxxxxxxxxxxxxxxxx", 13, 25},  // as far either way: the lower
  };
  for (const Case& c : cases) {
    TerminalFrame frame = frame_of_rows(c.rows, c.cursor_row);
    EXPECT_EQ(platform::left_out_row(frame), c.left_out) << c.rows << " cursor " << c.cursor_row;
  }
}

TEST(FoldedFrame, TheRowsBelowMoveUpWithTheCursor) {
  const std::string all = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  TerminalFrame frame = frame_of_rows("xxxxxxxxxx xxxxxxxxxxxxxx", 20);
  TerminalFrame folded = platform::fold_frame(frame, 24);
  EXPECT_EQ(folded.rows, 24);
  EXPECT_EQ(rows_of(folded), all.substr(0, 10) + all.substr(11));
  EXPECT_EQ(folded.cursor_row, 19);
  // Above the row left out the cursor stays.
  frame = frame_of_rows("xxxxxxxxxxxxxxxxxxxxxxxx ", 9);
  folded = platform::fold_frame(frame, 24);
  EXPECT_EQ(rows_of(folded), all.substr(0, 24));
  EXPECT_EQ(folded.cursor_row, 9);
  // 25 rows or more: the whole frame.
  EXPECT_EQ(platform::fold_frame(frame, 25), frame);
  EXPECT_EQ(platform::fold_frame(frame, 40), frame);
}

TEST(FoldedFrame, ARowOfBlanksInTwoBackgroundsCarriesSomething) {
  TerminalFrame frame = frame_of_rows("xxxxxxxxxxxxxxxxxxxxxxxxx", 1);
  frame.cells[9] = {};
  frame.cells[19] = {};
  frame.cells[19][40].background = 1;  // a coloured bar
  EXPECT_EQ(platform::left_out_row(frame), 10);
}

}  // namespace
