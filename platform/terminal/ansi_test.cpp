/*
 * Compares the escape sequences and the DOS to ANSI colour mapping with values written out here;
 * the functions only return values, so no terminal is needed.
 */
#include "platform/terminal/ansi.hpp"

#include <gtest/gtest.h>

namespace {

using platform::ansi::colours;

TEST(AnsiColours, DosColoursMapToAnsi) {
  // DOS 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey.
  const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // Runs on to 15 because the bright colours 8 to 15 must give the same base as 0 to 7.
  for (int dos = 0; dos < 16; ++dos) {
    EXPECT_EQ(platform::ansi::ansi_base_colour(dos), expected[dos & 7]) << "DOS colour " << dos;
  }
}

TEST(AnsiColours, BothColoursInEverySgr) {
  struct Case {
    int foreground, background;
    bool linux_console;
    const char* sgr;
  };
  // Both forms are tried with neither colour bright, with only one of them bright and with both.
  const Case cases[] = {
      {7, 1, false, "\x1B[37;44m"},       {12, 1, false, "\x1B[91;44m"},
      {0, 11, false, "\x1B[30;106m"},     {15, 8, false, "\x1B[97;100m"},
      {4, 6, false, "\x1B[31;43m"},       {7, 1, true, "\x1B[0;37;44m"},
      {12, 1, true, "\x1B[0;1;31;44m"},   {0, 11, true, "\x1B[0;5;30;46m"},
      {14, 9, true, "\x1B[0;1;5;33;44m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colours(c.foreground, c.background, c.linux_console), c.sgr)
        << c.foreground << " on " << c.background << (c.linux_console ? " (linux)" : "");
  }
}

TEST(AnsiSequences, CursorAndTitle) {
  EXPECT_EQ(platform::ansi::cursor_to(25, 80), "\x1B[25;80H");
  EXPECT_EQ(platform::ansi::title("frame 3"), "\x1B]2;frame 3\x07");
}

}  // namespace
