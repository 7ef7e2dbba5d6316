#include "propchart/status_screen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::row_colours;
using testing_support::screen_row;

// A row with the box and block characters of the status screen shown as letters, so that
// a golden row tells them apart: = and | double lines, + double corners, F full block,
// U upper half block, L lower half block.
std::string shapes_row(const platform::VirtualConsole& console, int row) {
  std::string shapes = screen_row(console, row);
  std::string codes = console.row_text(row);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    switch (static_cast<unsigned char>(codes[i])) {
      case 205:
        shapes[i] = '=';
        break;
      case 186:
        shapes[i] = '|';
        break;
      case 187:
      case 188:
      case 200:
      case 201:
        shapes[i] = '+';
        break;
      case 219:
        shapes[i] = 'F';
        break;
      case 223:
        shapes[i] = 'U';
        break;
      case 220:
        shapes[i] = 'L';
        break;
      default:
        break;
    }
  }
  return shapes;
}

// The screen as the menu leaves it before the status screen: blanks in white on blue.
void clear_white_on_blue(platform::VirtualConsole& console) {
  console.color(7, 1);
  console.cls();
}

propchart::ReceiverStatus sample_status(std::string frequency) {
  return {
      std::move(frequency), "OFF", "FAST", "ON", "2", "CW", "0.5", "A", "OFF", "YES", "001", "OFF"};
}

void draw_status_screen(platform::VirtualConsole& console, const propchart::ReceiverStatus& status,
                        std::int16_t display_mode) {
  clear_white_on_blue(console);
  propchart::draw_status_frame(console, display_mode);
  propchart::show_status_values(console, status, display_mode);
}

void expect_rows(const platform::VirtualConsole& console, int first_row,
                 const std::vector<std::string>& texts, const std::vector<std::string>& colours,
                 const std::string& label) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    int row = first_row + static_cast<int>(i);
    EXPECT_EQ(shapes_row(console, row), texts[i]) << label << ", row " << row;
    EXPECT_EQ(row_colours(console, row), colours[i]) << label << ", row " << row;
  }
}

const std::vector<std::string> banner_rows = {
    "                  WAVELYN PLUS: COMMUNICATIONS RECEIVER                         ",
    "         TERMINAL CONTROL PROGRAM AND SHORTWAVE BROADCAST DATABASE              ",
    "                                                                                ",
    "                                                                                ",
    "FREQUENCY   NB   AGC   RF   NOTCH  ANT  MODE  BAND   VFO  SYNCHRO  SCAN  CHANNEL",
    "================================================================================",
    "15.250.00  OFF  FAST   OFF   ON     2    CW    0.5    A     OFF     YES   001   ",
    "================================================================================",
};
const std::vector<std::string> banner_colours = {
    "77777777777777777777777777777777777777777777777777777777777777777777777777777777\n"
    "11111111111111111111111111111111111111111111111111111111111111111111111111111111",
    "77777777777777777777777777777777777777777777777777777777777777777777777777777777\n"
    "11111111111111111111111111111111111111111111111111111111111111111111111111111111",
    "77777777777777777777777777777777777777777777777777777777777777777777777777777777\n"
    "11111111111111111111111111111111111111111111111111111111111111111111111111111111",
    "77777777777777777777777777777777777777777777777777777777777777777777777777777777\n"
    "11111111111111111111111111111111111111111111111111111111111111111111111111111111",
    "77777777777777777777777777777777777777777777777777777777777777777777777777777777\n"
    "11111111111111111111111111111111111111111111111111111111111111111111111111111111",
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000\n"
    "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
    "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE\n"
    "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000\n"
    "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
};

TEST(StatusScreen, BannerLayoutForEveryModeButOne) {
  for (std::int16_t display_mode : std::array<std::int16_t, 4>{0, 2, -1, 257}) {
    platform::VirtualConsole console;
    draw_status_screen(console, sample_status("15.250.00"), display_mode);
    expect_rows(console, 1, banner_rows, banner_colours, "mode " + std::to_string(display_mode));
  }
}

TEST(StatusScreen, LargeDigitLayout) {
  const std::vector<std::string> rows = {
      "             +===================================================+              ",
      "             |     F  FUUU    UUUF  FUUU  FUUF    FUUF  FUUF MHz |              ",
      "             |     F  FLLL    LLLF  FLLL  F  F    F  F  F  F     |              ",
      "             |     F     F    F        F  F  F    F  F  F  F     |              ",
      "=============+     U  UUUU U  UUUU  UUUU  UUUU U  UUUU  UUUU     +==============",
      "FREQUENCY   NB   AGC   RF   NOTCH  ANT  MODE  BAND   VFO  SYNCHRO  SCAN  CHANNEL",
      "15.250.00  OFF  FAST   OFF   ON     2    CW    0.5    A     OFF     YES   001   ",
      "================================================================================",
  };
  const std::vector<std::string> colours = {
      "77777777777770000000000000000000000000000000000000000000000000000077777777777777\n"
      "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
      "77777777777770EEEEE4EE4444EEEE4444EE4444EE4444EEEE4444EE44440EEE0077777777777777\n"
      "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
      "77777777777770EEEEE4EE4444EEEE4444EE4444EE4EE4EEEE4EE4EE4EE400000077777777777777\n"
      "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
      "77777777777770EEEEE4EEEEE4EEEE4EEEEEEEE4EE4EE4EEEE4EE4EE4EE400000077777777777777\n"
      "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
      "00000000000000EEEEE4EE4444E4EE4444EE4444EE4444E4EE4444EE444400000000000000000000\n"
      "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
      "77777777777777777777777777777777777777777777777777777777777777777777777777777777\n"
      "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
      "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE\n"
      "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
      "00000000000000000000000000000000000000000000000000000000000000000000000000000000\n"
      "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
  };
  platform::VirtualConsole console;
  draw_status_screen(console, sample_status("15.250.00"), 1);
  expect_rows(console, 1, rows, colours, "15.250.00");
}

struct LargeDigitCase {
  const char* frequency;
  std::vector<std::string> rows;  // rows 2 to 5
  std::vector<std::string> colours;
};

// Digits six columns apart from column 17, a point in the column before the next place
// and three columns wide; a blank leaves a digit's place empty.
TEST(StatusScreen, LargeDigitColumns) {
  const LargeDigitCase cases[] = {
      {"123.456.7",
       {
           "             |     F  UUUF  UUUF    F  F  FUUU  FUUU    UUUF MHz |              ",
           "             |     F  LLLF  LLLF    FLLF  FLLL  FLLL       F     |              ",
           "             |     F  F        F       F     F  F  F       F     |              ",
           "=============+     U  UUUU  UUUU U     U  UUUU  UUUU U     U     +==============",
       },
       {
           "77777777777770EEEEE4EE4444EE4444EEEE4EE4EE4444EE4444EEEE44440EEE0077777777777777\n"
           "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
           "77777777777770EEEEE4EE4444EE4444EEEE4444EE4444EE4444EEEEEEE400000077777777777777\n"
           "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
           "77777777777770EEEEE4EE4EEEEEEEE4EEEEEEE4EEEEE4EE4EE4EEEEEEE400000077777777777777\n"
           "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
           "00000000000000EEEEE4EE4444EE4444E4EEEEE4EE4444EE4444E4EEEEE400000000000000000000\n"
           "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
       }},
      {" 7.037.87",
       {
           "             |        UUUF    FUUF  UUUF  UUUF    FUUF  UUUF MHz |              ",
           "             |           F    F  F  LLLF     F    FLLF     F     |              ",
           "             |           F    F  F     F     F    F  F     F     |              ",
           "=============+           U U  UUUU  UUUU     U U  UUUU     U     +==============",
       },
       {
           "77777777777770EEEEEEEE4444EEEE4444EE4444EE4444EEEE4444EE44440EEE0077777777777777\n"
           "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
           "77777777777770EEEEEEEEEEE4EEEE4EE4EE4444EEEEE4EEEE4444EEEEE400000077777777777777\n"
           "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
           "77777777777770EEEEEEEEEEE4EEEE4EE4EEEEE4EEEEE4EEEE4EE4EEEEE400000077777777777777\n"
           "11111111111116666666666666666666666666666666666666666666666666666611111111111111",
           "00000000000000EEEEEEEEEEE4E4EE4444EE4444EEEEE4E4EE4444EEEEE400000000000000000000\n"
           "66666666666666666666666666666666666666666666666666666666666666666666666666666666",
       }},
  };
  for (const LargeDigitCase& c : cases) {
    platform::VirtualConsole console;
    draw_status_screen(console, sample_status(c.frequency), 1);
    expect_rows(console, 2, c.rows, c.colours, c.frequency);
  }
}

TEST(StatusScreen, GlyphOfOneUsesOnlyItsFourthColumn) {
  platform::VirtualConsole console;
  clear_white_on_blue(console);
  propchart::draw_large_frequency(console, "1");
  for (int row = 1; row <= platform::text_rows; ++row) {
    for (int column = 1; column <= platform::text_columns; ++column) {
      const platform::Cell& cell = console.cell(row, column);
      bool glyph_cell = column == 20 && row >= 2 && row <= 5;
      if (!glyph_cell) {
        EXPECT_EQ(cell, (platform::Cell{' ', 7, 1})) << row << "," << column;
        continue;
      }
      EXPECT_EQ(cell.character, row == 5 ? 223 : 219) << row;
      EXPECT_EQ(cell.foreground, 4);
      EXPECT_EQ(cell.background, 6);
    }
  }
}

TEST(StatusScreen, BannerLayoutValuesTouchOnlyRowSeven) {
  platform::VirtualConsole console;
  clear_white_on_blue(console);
  propchart::draw_status_frame(console, 0);
  std::vector<std::vector<platform::Cell>> before;
  for (int row = 1; row <= platform::text_rows; ++row) {
    std::vector<platform::Cell> cells;
    for (int column = 1; column <= platform::text_columns; ++column) {
      cells.push_back(console.cell(row, column));
    }
    before.push_back(cells);
  }
  propchart::show_status_values(console, sample_status("123.456.7"), 0);
  for (int row = 1; row <= platform::text_rows; ++row) {
    if (row == 7) continue;
    for (int column = 1; column <= platform::text_columns; ++column) {
      EXPECT_EQ(console.cell(row, column),
                before[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)])
          << row << "," << column;
    }
  }
}

struct ValueLineCase {
  propchart::ReceiverStatus status;
  const char* row_seven;
};

// Field order: frequency, noise blanker, AGC, notch, antenna, mode, bandwidth, VFO,
// synchro, scan, channel, RF.
TEST(StatusScreen, ValueColumns) {
  const ValueLineCase cases[] = {
      {{"      .  ", "", "", "", "1", "", "", "", "", "", "   ", ""},
       "      .                             1                                           "},
      {{" 7.037.87", "N", "SLOW", "OFF", "CONV", "RTTY", "4.0", "B", "ON", "NO", "123", "PREAMP"},
       " 7.037.87   N   SLOW PREAMP  OFF  CONV   RTTY  4.0    B     ON      NO    123   "},
      {{"09.580.00", "W", "", "ON", "1", "FM", "", "A", "OFF", "YES", "017", "ATTEN"},
       "09.580.00   W          ATTEN ON     1    FM           A     OFF     YES   017   "},
      {{"15.250.00", "OFF", "FAST", "", "", "USB", "6.0", "", "", "", "ABC", ""},
       "15.250.00  OFF  FAST                     USB   6.0                        ABC   "},
  };
  for (const ValueLineCase& c : cases) {
    platform::VirtualConsole console;
    draw_status_screen(console, c.status, 0);
    EXPECT_EQ(screen_row(console, 7), c.row_seven);
    EXPECT_EQ(row_colours(console, 7), std::string(80, 'E') + "\n" + std::string(80, '6'));
  }
}

TEST(StatusScreen, LeavesWhiteOnBlueAndTheCursorHidden) {
  for (std::int16_t display_mode : std::array<std::int16_t, 2>{0, 1}) {
    platform::VirtualConsole console;
    draw_status_screen(console, sample_status("15.250.00"), display_mode);
    EXPECT_EQ(console.current_foreground(), 7) << display_mode;
    EXPECT_EQ(console.current_background(), 1) << display_mode;
    EXPECT_FALSE(console.cursor_visible()) << display_mode;
  }
}

}  // namespace
