/*
 * Feeds byte strings to the answer scanner and sizes to the cell size choice, and compares the
 * results with tables. The scanner's cases check both halves of its result: what was believed, and
 * which bytes are left over as input. The cell size cases check the order of the sources, the
 * division by rows and columns, and the upper limit.
 */
#include "platform/terminal/terminal_answers.hpp"

#include <gtest/gtest.h>

namespace {

using platform::PixelSize;
using platform::TerminalAnswers;

// `answers` is filled by position: device attributes, sixel, kitty graphics, cell, text area.
// Sizes are width first here but height first in the reports, so "6;20;10t" is expected as {10,
// 20}.
struct AnswerCase {
  const char* name;
  std::string bytes;
  TerminalAnswers answers;
  std::string other_input;
};

// Bytes that form no answer pass through one at a time, which is how the arrow key ESC [ A comes
// out whole and in its place. In the overlong case that ends in 'c', the device attributes still
// count as answered, but the ";4" in it must not turn sixel on.
TEST(ScanAnswers, PicksTheAnswersOutOfTheBytes) {
  const AnswerCase cases[] = {
      {"no answer", "", {}, ""},
      {"xterm vt340", "\x1B[?63;1;2;4;6;9;15;16;22;28c", {true, true, false, {}, {}}, ""},
      {"tmux: no sixel", "\x1B[?1;2c", {true, false, false, {}, {}}, ""},
      {"attribute 14 is not 4", "\x1B[?62;14;44c", {true, false, false, {}, {}}, ""},
      {"kitty",
       "\x1B_Gi=31;OK\x1B\\\x1B[6;20;10t\x1B[4;500;800t\x1B[?62;c",
       {true, false, true, {10, 20}, {800, 500}},
       ""},
      {"graphics query refused",
       "\x1B_Gi=31;ENOTSUPPORTED:no\x1B\\\x1B[?62c",
       {true, false, false, {}, {}},
       ""},
      {"keys typed around the answers",
       "a\x1B[A\x1B[?62;4cb",
       {true, true, false, {}, {}},
       "a\x1B[Ab"},
      {"an answer cut off stays input",
       "\x1B[6;20;10t\x1B[?62;4",
       {false, false, false, {10, 20}, {}},
       "\x1B[?62;4"},
      {"another report is no size",
       "\x1B[8;25;80t\x1B[?1c",
       {true, false, false, {}, {}},
       "\x1B[8;25;80t"},
      {"attributes longer than any terminal's are dropped, not believed",
       "a\x1B[?" + std::string(100000, '4') + ";4cb",
       {true, false, false, {}, {}},
       "ab"},
      {"an endless answer is dropped as far as it came",
       "a\x1B[?4;" + std::string(100000, '4'),
       {false, false, false, {}, {}},
       "a"},
      {"an endless graphics answer too",
       "a\x1B_Gi=31;" + std::string(1000, 'O'),
       {false, false, false, {}, {}},
       "a"},
      {"a graphics answer longer than any terminal's",
       "\x1B_Gi=31;" + std::string(1000, ' ') + "OK\x1B\\\x1B[?62c",
       {true, false, false, {}, {}},
       ""},
  };
  for (const AnswerCase& c : cases) {
    platform::ScannedAnswers scanned = platform::scan_answers(c.bytes);
    EXPECT_EQ(scanned.answers, c.answers) << c.name;
    EXPECT_EQ(scanned.other_input, c.other_input) << c.name;
  }
}

// Bytes that end inside an answer too long to be believed say so: its rest, still to come,
// is to be dropped as well. A short answer cut off is left as input instead.
TEST(ScanAnswers, OverlongAnswerCutOffIsMarked) {
  const std::pair<std::string, bool> cases[] = {
      {"\x1B[?4;" + std::string(1000, '4'), true},
      {"\x1B_Gi=31;" + std::string(1000, 'O'), true},
      {"\x1B[?4;" + std::string(1000, '4') + "c", false},
      {"\x1B[?4;" + std::string(1000, '4') + "ca", false},
      {"\x1B_Gi=31;" + std::string(1000, 'O') + "\x1B\\", false},
      {"\x1B[?62;4", false},
      {"\x1B[?62;4c", false},
  };
  for (const auto& [bytes, cut_off] : cases) {
    EXPECT_EQ(platform::scan_answers(bytes).cut_off, cut_off) << bytes.substr(0, 12);
  }
}

TEST(CellSize, ComesFromTheFirstSizeKnown) {
  TerminalAnswers cell_answer;
  cell_answer.cell = {10, 20};
  TerminalAnswers area_answer;
  area_answer.text_area = {960, 575};
  // A window of 1 x 1 pixels divides to a cell of 0 x 0, which is unknown, so it could not supply
  // the expected size.
  EXPECT_EQ(platform::cell_size(cell_answer, 25, 80, {1, 1}), (PixelSize{10, 20}));
  // 960 / 80 = 12 and 575 / 25 = 23.
  EXPECT_EQ(platform::cell_size(area_answer, 25, 80, {1, 1}), (PixelSize{12, 23}));
  EXPECT_EQ(platform::cell_size({}, 25, 80, {960, 575}), (PixelSize{12, 23}));
  EXPECT_EQ(platform::cell_size({}, 50, 100, {1000, 1000}), (PixelSize{10, 20}));
  EXPECT_FALSE(platform::cell_size({}, 25, 80, {}).known());
  // With no rows or columns the result is unknown before anything is divided.
  EXPECT_FALSE(platform::cell_size(area_answer, 0, 0, {}).known());
}

// A cell larger than any screen's is not believed, whichever answer gives it: the next
// source is taken, and with none the cell is unknown.
TEST(CellSize, CellsLargerThanAnyScreensAreNotBelieved) {
  struct Case {
    PixelSize cell, area, window, expected;
  };
  // All cases use 25 rows and 80 columns. 65 breaks the width limit alone and 129 the height limit
  // alone. An area of 81920 x 25600 gives 1024 x 1024 and is passed over for the window's 10 x 20,
  // while 5120 x 3200 gives exactly 64 x 128, which is still accepted.
  const Case cases[] = {
      {{1024, 1024}, {}, {}, {}},           {{1024, 1024}, {960, 575}, {}, {12, 23}},
      {{65, 20}, {}, {800, 500}, {10, 20}}, {{10, 129}, {}, {}, {}},
      {{64, 128}, {}, {}, {64, 128}},       {{}, {81920, 25600}, {800, 500}, {10, 20}},
      {{}, {81920, 25600}, {}, {}},         {{}, {5120, 3200}, {}, {64, 128}},
  };
  for (const Case& c : cases) {
    TerminalAnswers answers;
    answers.cell = c.cell;
    answers.text_area = c.area;
    EXPECT_EQ(platform::cell_size(answers, 25, 80, c.window), c.expected)
        << c.cell.width << "x" << c.cell.height << " " << c.area.width << "x" << c.area.height;
  }
}

}  // namespace
