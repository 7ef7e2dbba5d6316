/*
 * Checks the scripted console from key parsing through printing, paste handling and the clock to
 * line drawing. The tests make the calls a program would make, then read back cells, pixels,
 * events or the time. Those on keys and pastes compare the whole log, so an extra, missing or
 * reordered event fails them.
 */
#include "platform/virtual/virtual_console.hpp"

#include <gtest/gtest.h>

#include "platform/virtual/virtual_programs.hpp"

namespace {

using platform::VirtualConsole;

TEST(KeyScript, ParsesNamesAndBraces) {
  // Of the three braces in a row the first two make a literal brace and the third opens {Up}.
  auto keys = platform::parse_key_script("a{Enter}{{{Up}{idle}{F10}");
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_EQ(keys[0], "a");
  EXPECT_EQ(keys[1], "\r");
  EXPECT_EQ(keys[2], "{");
  // The length is passed because the text begins with a zero byte, where a plain literal would
  // end.
  EXPECT_EQ(keys[3], std::string("\0H", 2));
  EXPECT_EQ(keys[4], "");
  EXPECT_EQ(keys[5], std::string("\0D", 2));
  EXPECT_THROW(platform::parse_key_script("{Nope}"), std::invalid_argument);
  EXPECT_THROW(platform::parse_key_script("{Enter"), std::invalid_argument);
  EXPECT_EQ(platform::key_name(keys[3]), "{Up}");
  EXPECT_EQ(platform::key_name("{"), "{{");
}

TEST(VirtualConsole, PrintWrapsAndStaysOnLastRow) {
  VirtualConsole console;
  console.color(platform::Colour::white, platform::Colour::blue);
  // Only two columns are left for three characters: c wraps to column 1 of the same row, and b
  // staying on row 25 shows that nothing scrolled.
  console.locate(25, 79);
  console.print("abc");
  EXPECT_EQ(console.cell(25, 79).character, 'a');
  EXPECT_EQ(console.cell(25, 80).character, 'b');
  EXPECT_EQ(console.cell(25, 1).character, 'c');
  EXPECT_EQ(console.cursor_row(), 25);
  EXPECT_EQ(console.cell(25, 80).background, 1);
}

TEST(VirtualConsole, PrintLineScrollsOnLastRow) {
  VirtualConsole console;
  console.locate(1, 1);
  console.print("top");
  console.locate(25, 1);
  // Ending the line on row 25 moves the screen up by one, so "bottom" lands on row 24 and "top"
  // leaves row 1.
  console.print_line("bottom");
  EXPECT_EQ(console.row_text(24).substr(0, 6), "bottom");
  EXPECT_EQ(console.row_text(1).substr(0, 3), "   ");
  EXPECT_EQ(console.cursor_row(), 25);
  EXPECT_EQ(console.cursor_column(), 1);
}

TEST(VirtualConsole, KeysAndEvents) {
  VirtualConsole console(platform::parse_key_script("{idle}x"));
  EXPECT_EQ(console.inkey(), "");
  console.beep();
  console.pause_seconds(1);
  EXPECT_EQ(console.wait_key(), "x");
  platform::VirtualPrograms programs(console);
  programs.start_in_place("WV");
  // The read past the end throws before it logs anything, so the log ends with the start.
  EXPECT_THROW(console.inkey(), platform::OutOfKeys);
  EXPECT_EQ(console.events(),
            (std::vector<std::string>{"key {idle}", "beep", "pause 1", "key x", "start WV"}));
  EXPECT_EQ(console.clock_seconds(), 1);
}

TEST(VirtualConsole, PastedKeysReachOnlyATextField) {
  VirtualConsole console(platform::parse_key_script("{paste}q{/paste}x{paste}ab{Enter}c{/paste}"));
  // The pasted q arrives with no field open and is dropped with a beep, so x is the first key
  // returned.
  EXPECT_EQ(console.wait_key(), "x");
  {
    platform::TextField field(console);
    EXPECT_EQ(console.wait_key(), "a");
    EXPECT_EQ(console.wait_key(), "b");
    // This one call uses up the rest of the script: Enter is dropped with a beep, c after it
    // without one, then comes the end mark, and no key is left.
    EXPECT_THROW(console.wait_key(), platform::OutOfKeys);
  }
  EXPECT_EQ(console.events(),
            (std::vector<std::string>{"{paste}", "pasted q dropped", "beep", "{/paste}", "key x",
                                      "{paste}", "key a", "key b", "pasted {Enter} dropped",
                                      "beep", "pasted c dropped", "{/paste}"}));
  EXPECT_EQ(platform::key_name("\x1B[200~"), "{paste}");
}

TEST(VirtualConsole, PausesMoveTheClockOnInWholeMinutes) {
  VirtualConsole console({}, "12-31-2026");
  // 30 / 60 gives 0 whole minutes; the next pause brings the sum to 120 seconds, which gives 2.
  console.pause_seconds(30);
  EXPECT_EQ(console.utc_now().minute, 0);
  console.pause_seconds(90);
  EXPECT_EQ(console.utc_now().minute, 2);
  // Setting the clock starts it anew from the time set.
  console.set_clock(*platform::parse_utc_time("2026-12-31T23:59"));
  // 59 seconds are still no whole minute; the 60th carries through minute, hour, day, month and
  // year at once.
  console.pause_seconds(59);
  EXPECT_EQ(console.utc_now().day, 31);
  console.pause_seconds(1);
  platform::UtcTime now = console.utc_now();
  EXPECT_EQ(now.year, 2027);
  EXPECT_EQ(now.month, 1);
  EXPECT_EQ(now.day, 1);
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.minute, 0);
}

TEST(VirtualConsole, StyledLineSetsPixelsByPattern) {
  VirtualConsole console;
  console.screen_graphics();
  // 0xCCCC is 1100 four times over in binary, and the 16 pixels from x 10 to 25 use each bit once,
  // the highest at the left.
  console.line(10, 5, 25, 5, 0xCCCC);
  std::string pattern;
  for (int x = 10; x <= 25; ++x) pattern += console.pixel(x, 5) ? '1' : '0';
  EXPECT_EQ(pattern, "1100110011001100");
  console.line(60, 190, 60, 30, platform::solid_line);
  EXPECT_TRUE(console.pixel(60, 30));
  EXPECT_TRUE(console.pixel(60, 190));
  console.line(0, 0, 10, 5, platform::solid_line);
  EXPECT_TRUE(console.pixel(10, 5));
  console.locate(1, 14);
  console.print("TITLE");
  // Columns count from 1 and the string from 0, so column 14 is index 13.
  EXPECT_EQ(console.row_text(1).substr(13, 5), "TITLE");
  EXPECT_EQ(console.row_text(1).size(), 40u);
}

}  // namespace
