/*
 * Checks the selector's screen in two stages: the functions that derive and shorten the list of
 * names, then the drawing on a virtual console. The drawing cases compare whole rows, both
 * characters and colours, and also look at rows that must stay untouched. Colour rows are written
 * as a line of foreground digits above a line of background digits, one digit for each column.
 */
#include "dbselect/selector_screen.hpp"

#include <gtest/gtest.h>

#include "platform/virtual/virtual_console.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::row_colours;
using testing_support::screen_row;
using Names = std::vector<std::string>;

// Fills a text up to the full row width, so that a comparison also proves the rest of the row
// blank.
std::string padded(std::string text) {
  text.resize(platform::text_columns, ' ');
  return text;
}

TEST(StoredSetNames, FromTheConfigurationFileNames) {
  Names dat = {"WVCOM.DAT", "COM.DAT",  "SWDB.DAT",     "KRVSWDB.DAT", "KRVCOM.DAT",
               "XCOM.DAT",  "TEMP.DAT", "ABCDECOM.DAT", "FILENAME.DAT"};
  // The bare COM.DAT yields no name, and neither do DAT files without COM.DAT in their names, such
  // as KRVSWDB.DAT.
  EXPECT_EQ(dbselect::stored_set_names(dat), (Names{"ABCDE", "KRV", "WV", "X"}));
  EXPECT_TRUE(dbselect::stored_set_names({"COM.DAT", "SWDB.DAT"}).empty());
}

TEST(ListEntries, ThirtyTwoFitAndMoreAreCounted) {
  Names names;
  for (int i = 0; i < 32; ++i) names.push_back('S' + std::to_string(i));
  EXPECT_EQ(dbselect::list_entries(names), names);
  names.push_back("S32");
  names.push_back("S33");
  // Of 34 names, S0 to S30 take 31 places; S31, S32 and S33 are the three counted.
  Names entries = dbselect::list_entries(names);
  ASSERT_EQ(entries.size(), 32u);
  EXPECT_EQ(entries[30], "S30");
  EXPECT_EQ(entries[31], "and 3 more");
}

TEST(SelectorScreen, RowsTextsAndColours) {
  platform::VirtualConsole console;
  // Fills the screen with a colour pair the selector does not use, so rows it leaves alone read 2
  // on 5.
  console.color(platform::Colour::green, platform::Colour::magenta);
  console.cls();
  Names names = {"ABC", "KRV", "TEMP", "WV", "X"};
  dbselect::draw_selector_screen(console, "ZZ", names);

  EXPECT_EQ(screen_row(console, 12),
            padded(std::string(21, ' ') + "LIST OF OTHER AVAILABLE DATA FILES"));
  // The 34 characters of the heading, columns 22 to 55, are 4 on 2, with 7 on 1 on both sides.
  EXPECT_EQ(row_colours(console, 12),
            "77777777777777777777744444444444444444444444444444444447777777777777777777777777\n"
            "11111111111111111111122222222222222222222222222222222221111111111111111111111111");
  EXPECT_EQ(screen_row(console, 13), padded(std::string(29, ' ') + "File in Use: ZZ"));
  EXPECT_EQ(row_colours(console, 13),
            "77777777777777777777777777777444444444444444777777777777777777777777777777777777\n"
            "11111111111111111111111111111222222222222222111111111111111111111111111111111111");
  EXPECT_EQ(screen_row(console, 15),
            padded("ABC" + std::string(16, ' ') + "KRV" + std::string(17, ' ') + "TEMP" +
                   std::string(16, ' ') + "WV"));
  // The fifth name wraps to the first column of the next row.
  EXPECT_EQ(screen_row(console, 16), padded("X"));
  for (int row = 15; row <= 22; ++row) {
    EXPECT_EQ(row_colours(console, row), std::string(80, '0') + "\n" + std::string(80, 'B')) << row;
  }
  for (int row : {9, 10, 11, 24, 25}) {
    EXPECT_EQ(screen_row(console, row), padded("")) << row;
    EXPECT_EQ(row_colours(console, row), std::string(80, '7') + "\n" + std::string(80, '1')) << row;
  }
  // The rows the selector does not use keep what was there.
  for (int row : {1, 8, 14, 23}) {
    EXPECT_EQ(row_colours(console, row), std::string(80, '2') + "\n" + std::string(80, '5')) << row;
  }
}

TEST(SelectorScreen, LongListEndsWithTheCountInRow22) {
  platform::VirtualConsole console;
  Names names;
  for (int i = 0; i < 40; ++i) names.push_back('N' + std::to_string(i + 10));
  dbselect::draw_selector_screen(console, "", names);
  // The names run from N10 to N49. N40 is the 31st and stands at column 40, and the nine after it
  // are counted at column 60.
  EXPECT_EQ(screen_row(console, 22).substr(39, 30), "N40" + std::string(17, ' ') + "and 9 more");
  EXPECT_EQ(screen_row(console, 23), padded(""));
  // Row 23 keeps the fresh console's background, so the list's colour ends at row 22.
  EXPECT_EQ(console.cell(23, 1).background, 0);
}

}  // namespace
