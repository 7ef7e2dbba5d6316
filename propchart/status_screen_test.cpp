/*
 * Runs the status screen on a virtual console and compares characters and colours with golden
 * rows. The layout tests go through draw_status_screen, which clears the screen, draws the frame
 * and then the values; shapes_row turns box and block codes into letters so that the rows can be
 * read, and expect_rows checks texts and colours together. The last test runs the whole program
 * with scripted keys and changes its files underway, to see which data a redraw reads again.
 */
#include "propchart/status_screen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/config_record.hpp"
#include "common/receiver_state_record.hpp"
#include "propchart/propagation_menu.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::row_colours;
using testing_support::screen_row;
using testing_support::TestMachine;

// A row with the box and block characters of the status screen shown as letters, so that
// a golden row tells them apart: = and | double lines, + double corners, F full block,
// U upper half block, L lower half block.
std::string shapes_row(const platform::VirtualConsole& console, int row) {
  // The plain row is the base, and only cells with a code listed below are replaced. Both strings
  // are walked by one index, so they must hold one character per column.
  std::string shapes = screen_row(console, row);
  std::string codes = console.row_text(row);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Without the cast a plain char may be negative for codes above 127, and no case below would
    // match.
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
  // Colours first, because cls fills the screen with the colours then in force.
  console.color(platform::Colour::white, platform::Colour::blue);
  console.cls();
}

propchart::ReceiverStatus sample_status(std::string frequency) {
  return {
      std::move(frequency), "OFF", "FAST", "ON", "2", "CW", "0.5", "A", "OFF", "YES", "001", "OFF"};
}

// The frame has to come before the values: it blanks row 7 and, in the large-digit layout, the box
// that the digits go into.
void draw_status_screen(platform::VirtualConsole& console, const propchart::ReceiverStatus& status,
                        std::int16_t display_mode) {
  // The golden rows depend on this clearing, since neither frame writes every cell: the banner
  // lines stop at column 69, and the box leaves columns 1 to 13 and 67 to 80 of rows 1 to 4 as
  // they were.
  clear_white_on_blue(console);
  propchart::draw_status_frame(console, display_mode);
  propchart::show_status_values(console, status, display_mode);
}

// texts[i] and colours[i] describe row first_row + i; colours needs at least as many entries as
// texts, since the loop counts texts only.
void expect_rows(const platform::VirtualConsole& console, int first_row,
                 const std::vector<std::string>& texts, const std::vector<std::string>& colours,
                 const std::string& label) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    int row = first_row + static_cast<int>(i);
    EXPECT_EQ(shapes_row(console, row), texts[i]) << label << ", row " << row;
    // row_colours gives 80 foreground digits, a line break and 80 background digits, each a
    // hexadecimal colour number, so E is 14.
    EXPECT_EQ(row_colours(console, row), colours[i]) << label << ", row " << row;
  }
}

// Rows 1 to 8 for sample_status with 15.250.00. On row 7 the texts stand where the table of value
// columns puts them: the noise blanker's OFF at 12, FAST at 17, the antenna's 2 at 37 and the
// channel at 75.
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
  // Any value but 1 has to give the banner. 257 has 1 as its low byte, so it would fail if the
  // mode were cut to eight bits.
  for (std::int16_t display_mode : std::array<std::int16_t, 4>{0, 2, -1, 257}) {
    platform::VirtualConsole console;
    draw_status_screen(console, sample_status("15.250.00"), display_mode);
    expect_rows(console, 1, banner_rows, banner_colours, "mode " + std::to_string(display_mode));
  }
}

TEST(StatusScreen, LargeDigitLayout) {
  // Rows 1 to 8. The 1 of 15.250.00 has its place from column 17 but fills only column 20, the
  // points sit at columns 28 and 48, and the last 0 ends at column 60.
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
  // Only cells that a glyph writes turn 4; the gaps inside the digit area keep the E of the
  // clearing, so on row 3 a 0 reads 4EE4. Columns 61, 65 and 66 lie outside that area and keep the
  // 0 of the panel.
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
  // 123.456.7 has its points at columns 34 and 54, yet ends at column 60 like 15.250.00, since
  // both have seven digits and two points. In 7.037.87 the leading blank moves the first digit to
  // column 23.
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
      // The glyph starts at column 17, so its fourth cell is column 20; its four rows are screen
      // rows 2 to 5.
      bool glyph_cell = column == 20 && row >= 2 && row <= 5;
      if (!glyph_cell) {
        // The inner parentheses keep the macro from reading the commas in the braces as argument
        // separators.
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
  // A copy of the screen taken between frame and values, indexed from 0 while rows and columns
  // count from 1.
  std::vector<std::vector<platform::Cell>> before;
  for (int row = 1; row <= platform::text_rows; ++row) {
    std::vector<platform::Cell> cells;
    for (int column = 1; column <= platform::text_columns; ++column) {
      cells.push_back(console.cell(row, column));
    }
    before.push_back(cells);
  }
  // In the banner layout no digit area is cleared and no large digits are drawn, so the title and
  // label rows must come through unchanged.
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
  // Together the cases show both starts of each moving text: N and W stand at column 13 but OFF at
  // 12, ATTEN at 24 but PREAMP at 22, the antenna's 1 at 37 but CONV at 35. Empty texts leave
  // blanks and do not shift their neighbours.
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

std::vector<std::uint8_t> state_bytes(std::string status_text) {
  common::ReceiverStateRecord state;
  state.status_text = std::move(status_text);
  // Selects the large-digit layout, so the run draws the box and its glyph rows can be compared
  // too.
  state.display_mode = 1;
  auto bytes = common::encode_receiver_state(state);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> config_bytes(std::int16_t offset_correction) {
  common::ConfigRecord config;
  config.offset_correction = offset_correction;
  // 2.125 kHz takes 7.04000 MHz down to 7.037875, which is cut to 7.03787; with the switch at 0
  // the offset has no effect.
  config.rtty_offset_khz = 2.125f;
  auto bytes = common::encode_config(config);
  return {bytes.begin(), bytes.end()};
}

// At the first key read it keeps the screen as the run drew it at start, then changes
// both files under the running program: another status text in TEMP.DAT, the offset
// correction switched off in COM.DAT.
class ChangingFilesConsole : public platform::VirtualConsole {
 public:
  ChangingFilesConsole(std::string_view keys, const TestMachine& test)
      : VirtualConsole(platform::parse_key_script(keys)), test_(test) {}
  std::string inkey() override {
    // The saved rows double as the mark that the first call is over: once they are filled, later
    // calls skip this block and the files are changed a single time.
    if (start_rows_.empty()) {
      for (int row = 1; row <= 8; ++row) start_rows_.push_back(shapes_row(*this, row));
      // Differs in channel, codes and frequency from the text read at start, so a second reading
      // would show on row 7.
      test_.write_file("TEMP.DAT", state_bytes("012 302<8  11.75000      "));
      test_.write_file("COM.DAT", config_bytes(0));
    }
    return VirtualConsole::inkey();
  }
  std::vector<std::string> start_rows_;

 private:
  // A reference, so the TestMachine has to outlive the console; the test declares it first.
  const TestMachine& test_;
};

// The run decodes the status text it read at start each time it draws the status screen,
// and reads the configuration afresh for it: after a chart the RTTY correction is gone.
TEST(StatusScreen, RedrawAfterAChartKeepsTheTextAndRereadsTheConfiguration) {
  TestMachine test;
  test.write_file("TEMP.DAT", state_bytes("047 6691:  07.04000      "));
  test.write_file("COM.DAT", config_bytes(1));
  ChangingFilesConsole console("{Enter}x{Esc}", test);
  platform::VirtualPrograms programs(console);
  platform::Machine machine{console, test.disk, programs};
  // The run does not return by itself here: it goes on asking for keys until the script is used
  // up, and the screen is then examined as it was last drawn.
  EXPECT_THROW(propchart::run_propchart(machine), platform::OutOfKeys);
  ASSERT_EQ(console.screen_mode(), platform::ScreenMode::text);
  // Guards the indexing below: without a key read the vector would be empty.
  ASSERT_EQ(console.start_rows_.size(), 8u);
  // Index 6 is row 7, as the vector starts with row 1. The corrected frequency has lost its
  // leading zero and starts with a blank.
  EXPECT_EQ(console.start_rows_[6],
            " 7.037.87   N   FAST   ATTEN ON     2    RTTY  1.8    A     OFF     YES   047   ");
  EXPECT_EQ(console.start_rows_[1],
            "             |        UUUF    FUUF  UUUF  UUUF    FUUF  UUUF MHz |              ");
  // Channel 047 and the codes are from the text read at start, while the frequency is now
  // uncorrected and so keeps its leading zero: 07.040.00.
  EXPECT_EQ(screen_row(console, 7),
            "07.040.00   N   FAST   ATTEN ON     2    RTTY  1.8    A     OFF     YES   047   ");
  // The large digits change with it: the first place, empty at start, now holds a 0.
  EXPECT_EQ(shapes_row(console, 2),
            "             |  FUUF  UUUF    FUUF  F  F  FUUF    FUUF  FUUF MHz |              ");
}

}  // namespace
