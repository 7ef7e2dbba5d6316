#include "platform/terminal/terminal_answers.hpp"

#include <gtest/gtest.h>

namespace {

using platform::PixelSize;
using platform::TerminalAnswers;

struct AnswerCase {
  const char* name;
  std::string bytes;
  TerminalAnswers answers;
  std::string other_input;
};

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
  };
  for (const AnswerCase& c : cases) {
    platform::ScannedAnswers scanned = platform::scan_answers(c.bytes);
    EXPECT_EQ(scanned.answers, c.answers) << c.name;
    EXPECT_EQ(scanned.other_input, c.other_input) << c.name;
  }
}

TEST(CellSize, ComesFromTheFirstSizeKnown) {
  TerminalAnswers cell_answer;
  cell_answer.cell = {10, 20};
  TerminalAnswers area_answer;
  area_answer.text_area = {960, 575};
  EXPECT_EQ(platform::cell_size(cell_answer, 25, 80, {1, 1}), (PixelSize{10, 20}));
  EXPECT_EQ(platform::cell_size(area_answer, 25, 80, {1, 1}), (PixelSize{12, 23}));
  EXPECT_EQ(platform::cell_size({}, 25, 80, {960, 575}), (PixelSize{12, 23}));
  EXPECT_EQ(platform::cell_size({}, 50, 100, {1000, 1000}), (PixelSize{10, 20}));
  EXPECT_FALSE(platform::cell_size({}, 25, 80, {}).known());
  EXPECT_FALSE(platform::cell_size(area_answer, 0, 0, {}).known());
}

}  // namespace
