/*
 * Drives the three field editors with scripted keys on a virtual console and checks the setting,
 * the bell count, the keys left over and the text and colours of row 9. Tables of cases cover
 * entries that run to their end. Other tests let the script run out in the middle of an entry,
 * which throws OutOfKeys and leaves the screen as it stood at that moment.
 */
#include "linkmode/terminal_fields.hpp"

#include <gtest/gtest.h>

#include "platform/virtual/virtual_console.hpp"

namespace {

struct Field {
  platform::VirtualConsole console;

  explicit Field(std::string_view keys) : console(platform::parse_key_script(keys)) {
    // The number editors set no colours of their own, so blue on white, 1 on 7, is set here for
    // the cells checked later.
    console.color(platform::Colour::blue, platform::Colour::white);
  }
  std::string row_start(std::size_t length) const { return console.row_text(9).substr(0, length); }
};

struct NumberCase {
  std::int16_t stored;
  const char* keys;
  std::int16_t result;
  int beeps;
};

// 30 is refused and 24, the limit itself, is taken; in 2a4 the letter only rings, which leaves 24.
// A backspace at the first column rings and keeps the 5, and a stored 30 is refused on Enter like
// a typed one.
TEST(AltModeField, KeysAndRefusals) {
  for (const NumberCase& c :
       {NumberCase{5, "{Enter}", 5, 0}, NumberCase{5, "7{Enter}", 7, 0},
        NumberCase{5, "30{Enter}24{Enter}", 24, 1}, NumberCase{5, "2a4{Enter}", 24, 1},
        NumberCase{5, "{Up}{Enter}", 5, 1}, NumberCase{5, "12{BS}{Enter}", 1, 0},
        NumberCase{5, "{BS}{Enter}", 5, 1}, NumberCase{30, "{Enter}3{Enter}", 3, 1},
        NumberCase{24, "{Enter}", 24, 0}}) {
    Field field(c.keys);
    std::int16_t alt_mode = c.stored;
    linkmode::edit_alt_mode(field.console, alt_mode);
    EXPECT_EQ(alt_mode, c.result) << c.keys;
    EXPECT_EQ(field.console.beep_count(), c.beeps) << c.keys;
    EXPECT_EQ(field.console.keys_left(), 0u) << c.keys;
    EXPECT_EQ(field.row_start(80), std::string(80, ' ')) << c.keys;
  }
}

TEST(AltModeField, FirstDigitClearsTheOldValue) {
  Field field("3");
  std::int16_t alt_mode = 12;
  EXPECT_THROW(linkmode::edit_alt_mode(field.console, alt_mode), platform::OutOfKeys);
  // Both digits of the 12 are gone: the 3 stands in column 16 and the cursor waits in 17.
  EXPECT_EQ(field.row_start(19), "Alt.Term Mode= 3   ");
  EXPECT_EQ(field.console.cursor_column(), 17);
  EXPECT_EQ(field.console.cell(9, 1).foreground, 1);
  EXPECT_EQ(field.console.cell(9, 1).background, 7);
}

TEST(AltModeField, RefusedValueAsksAgainWithTheStoredValue) {
  Field field("30{Enter}");
  std::int16_t alt_mode = 5;
  EXPECT_THROW(linkmode::edit_alt_mode(field.console, alt_mode), platform::OutOfKeys);
  EXPECT_EQ(field.row_start(20), "Alt.Term Mode= 5    ");
  EXPECT_EQ(field.console.cursor_column(), 16);
  EXPECT_EQ(alt_mode, 5);
}

// The keys 1 and 2 give 2, because the second replaces the first. A stored 12, 10 or -1 rings on
// Enter until a digit is typed.
TEST(TimeDelayField, KeysAndRefusals) {
  for (const NumberCase& c :
       {NumberCase{3, "{Enter}", 3, 0}, NumberCase{3, "12{Enter}", 2, 0},
        NumberCase{3, "a{Enter}5{Enter}", 5, 1}, NumberCase{3, "12{BS}{BS}{Enter}", 3, 0},
        NumberCase{3, "{BS}{Enter}", 3, 1}, NumberCase{12, "{Enter}{Enter}4{Enter}", 4, 2},
        NumberCase{10, "{Enter}7{Enter}", 7, 1}, NumberCase{-1, "{Enter}0{Enter}", 0, 1}}) {
    Field field(c.keys);
    std::int16_t time_delay = c.stored;
    linkmode::edit_time_delay(field.console, time_delay);
    EXPECT_EQ(time_delay, c.result) << c.keys;
    EXPECT_EQ(field.console.beep_count(), c.beeps) << c.keys;
    EXPECT_EQ(field.console.keys_left(), 0u) << c.keys;
    EXPECT_EQ(field.row_start(80), std::string(80, ' ')) << c.keys;
  }
}

TEST(TimeDelayField, EveryTypedKeyIsShownAndBackspacesClearThem) {
  Field shown("12");
  std::int16_t time_delay = 3;
  EXPECT_THROW(linkmode::edit_time_delay(shown.console, time_delay), platform::OutOfKeys);
  EXPECT_EQ(shown.row_start(18), "Time Delay  =  12 ");
  EXPECT_TRUE(shown.console.cursor_visible());

  Field cleared("12{BS}{BS}");
  EXPECT_THROW(linkmode::edit_time_delay(cleared.console, time_delay), platform::OutOfKeys);
  EXPECT_EQ(cleared.row_start(18), "Time Delay  =     ");
  EXPECT_EQ(cleared.console.cursor_column(), 16);
}

TEST(TimeDelayField, RefusedStoredValueIsShownAgain) {
  Field field("{Enter}");
  std::int16_t time_delay = 45;
  EXPECT_THROW(linkmode::edit_time_delay(field.console, time_delay), platform::OutOfKeys);
  // 4 and 5 are neighbours in the digit list, so 45 gets through the key reading, is refused by
  // the limit and is drawn again.
  EXPECT_EQ(field.row_start(18), "Time Delay  =  45 ");
  EXPECT_EQ(field.console.beep_count(), 1);
}

TEST(CtrlSignalsField, Entries) {
  struct Case {
    const char* keys;
    const char* result;
    int beeps;
  };
  const std::string stored = "OLD SIGNALS         ";
  // A character typed and erased leaves an empty entry, so the stored text stays. In the last case
  // the erased A gives its place back, and twenty further characters fit.
  for (const Case& c :
       {Case{"{Enter}", "OLD SIGNALS         ", 0}, Case{"DTR{Enter}", "DTR                 ", 0},
        Case{"AB{BS}C{Enter}", "AC                  ", 0},
        Case{"{BS}{Enter}", "OLD SIGNALS         ", 1},
        Case{"A{BS}{Enter}", "OLD SIGNALS         ", 0},
        Case{"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", 0},
        Case{"A{BS}abcdefghijklmnopqrst", "abcdefghijklmnopqrst", 0}}) {
    Field field(c.keys);
    std::string signals = stored;
    linkmode::edit_ctrl_signals(field.console, signals);
    EXPECT_EQ(signals, c.result) << c.keys;
    EXPECT_EQ(field.console.beep_count(), c.beeps) << c.keys;
    EXPECT_EQ(field.console.keys_left(), 0u) << c.keys;
    EXPECT_EQ(field.console.current_foreground(), 7);
    EXPECT_EQ(field.console.current_background(), 1);
    EXPECT_EQ(field.row_start(80), std::string(80, ' ')) << c.keys;
    EXPECT_EQ(field.console.cell(9, 1).background, 1) << c.keys;
  }
}

TEST(CtrlSignalsField, TwentiethCharacterEndsTheEntry) {
  Field field("ABCDEFGHIJKLMNOPQRSTU");
  std::string signals(20, ' ');
  linkmode::edit_ctrl_signals(field.console, signals);
  EXPECT_EQ(signals, "ABCDEFGHIJKLMNOPQRST");
  // The U is still waiting, as the T before it ended the entry without Enter.
  EXPECT_EQ(field.console.keys_left(), 1u);
}

TEST(CtrlSignalsField, OldTextStaysBehindTheCursor) {
  Field field("XY");
  std::string signals = "OLD SIGNALS         ";
  // Starting from the opposite colours shows that the editor sets blue on white itself.
  field.console.color(platform::Colour::white, platform::Colour::blue);
  EXPECT_THROW(linkmode::edit_ctrl_signals(field.console, signals), platform::OutOfKeys);
  // Only the O and the L are overwritten; column 20 holds the S of SIGNALS, a cell drawn with the
  // old text.
  EXPECT_EQ(field.row_start(36), "Ctrl Signals = XYD SIGNALS          ");
  EXPECT_EQ(field.console.cell(9, 20).foreground, 1);
  EXPECT_EQ(field.console.cell(9, 20).background, 7);
}

}  // namespace
