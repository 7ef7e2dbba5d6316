/*
 * Plays scripted keys to the menu on a fake machine and checks what is left on its screen, in its
 * files and in its list of started programs. Each test hands the key string to TestMachine, passes
 * the run_wv overload without a receiver to run(), and compares the returned text: "returned",
 * "started" with a program, or "out of keys". Files, clock and refused starts must be set before
 * run(). Console rows and columns count from 1 while substr counts from 0, so offset 13 is column
 * 14.
 */
#include "wv/wv_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::screen_row;
using testing_support::TestMachine;

TEST(WvMenu, ShowsTheProgramsOnNowAndQuitAboveRowNine) {
  TestMachine test("q");
  EXPECT_EQ(test.run(wv::run_wv), "returned");
  EXPECT_EQ(screen_row(test.console, 1).substr(26, 27), "WV  -  SHORTWAVE SUITE MENU");
  const std::pair<int, const char*> entries[] = {
      {3, "1   propchart   Receiver status and propagation chart"},
      {4, "2   dbimport    Rebuild the broadcast database from an update file"},
      {5, "3   dbselect    Swap or create data sets"},
      {6, "4   linkmode    Terminal-link settings of every data set"},
      {7, "N   on now      Broadcasts on the air now (UTC)"},
      {8, "Q   Quit"},
  };
  for (auto [row, text] : entries) {
    std::string shown = screen_row(test.console, row);
    EXPECT_EQ(shown.substr(13, std::string_view(text).size()), text) << row;
    // Column 14 holds the entry's key, which is yellow (14) on blue (1).
    EXPECT_EQ(test.console.cell(row, 14).foreground, 14) << row;
    EXPECT_EQ(test.console.cell(row, 14).background, 1) << row;
  }
  // Rows 9 to 24 are left to the programs started from here.
  for (int row = 9; row < 25; ++row) EXPECT_EQ(screen_row(test.console, row), std::string(80, ' '));
  EXPECT_EQ(screen_row(test.console, 25).substr(0, 25), "Press 1, 2, 3, 4, N or Q ");
  // The Q of the prompt is its 24th character, so the cursor waits one column after it.
  EXPECT_EQ(test.console.cursor_row(), 25);
  EXPECT_EQ(test.console.cursor_column(), 25);
  EXPECT_TRUE(test.programs.started_program().empty());
  // With neither a receiver nor a DSD.TXT, a run that ends on Q leaves no file behind, not even
  // TEMP.DAT.
  EXPECT_TRUE(test.files().empty());
}

TEST(WvMenu, StartsAProgramInItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "propchart"}, {"2", "dbimport"}, {"3", "dbselect"}};
  for (auto [key, program] : cases) {
    // No entry has the key x, so the menu must pass over it and read on: for "x1" the events are
    // exactly key x, key 1, start propchart.
    TestMachine test(std::string("x") + key);
    EXPECT_EQ(test.run(wv::run_wv), std::string("started ") + program) << key;
    EXPECT_EQ(test.console.events(), (std::vector<std::string>{"key x", std::string("key ") + key,
                                                               std::string("start ") + program}))
        << key;
  }
}

TEST(WvMenu, RunsLinkmodeAndComesBack) {
  // The Q is read only if the menu takes keys again after linkmode ends; "returned" proves that it
  // did.
  TestMachine test("4Q");
  EXPECT_EQ(test.run(wv::run_wv), "returned");
  EXPECT_EQ(test.programs.waited_for(), std::vector<std::string>{"linkmode"});
  EXPECT_TRUE(test.programs.started_program().empty());
  EXPECT_EQ(screen_row(test.console, 1).substr(26, 27), "WV  -  SHORTWAVE SUITE MENU");
  EXPECT_EQ(test.console.beep_count(), 0);
}

TEST(WvMenu, SaysSoWhenAProgramCannotStart) {
  TestMachine test("4");
  test.programs.refuse_starts();
  // A refused start must not end WV: the menu waits for another key, and the one-key script has
  // none left.
  EXPECT_EQ(test.run(wv::run_wv), "out of keys");
  EXPECT_EQ(test.console.beep_count(), 1);
  EXPECT_EQ(screen_row(test.console, 24).substr(13, 23), "Cannot start linkmode. ");
}

}  // namespace

namespace {

constexpr std::string_view solar_table =
    ":Product: Daily Solar Data            DSD.txt\n"
    "#  Date     10.7cm Number  Hemis. Regions Field  Flux   C  M  X  S  1  2  3\n"
    "2026 12 29  148   103  520  1  -999  B5.2  3  0  0  4  0  0  0\n";

// The day's flux reaches TEMP.DAT as WV starts; the menu names its day, and a file that is
// refused is named in the note's colour; the note goes before a program draws over the menu.
TEST(WvMenu, TakesTheSolarDataFileAndSaysSo) {
  struct Case {
    std::string_view file;
    const char* note;
    int foreground;
  };
  const Case cases[] = {
      {solar_table, "Solar flux 148 of 2026-12-29 from DSD.TXT", 15},
      {"<html><body>502 Bad Gateway</body></html>\n",
       "Solar data refused: DSD.TXT is no daily solar data (line 1)", 12},
  };
  for (const Case& c : cases) {
    TestMachine test("q");
    // The clock stands a day after the table's row, so the 2026-12-29 in the note can come only
    // from the file.
    test.console.set_clock(*platform::parse_utc_time("2026-12-30T18:40"));
    test.write_file("DSD.TXT", testing_support::bytes_of(c.file));
    EXPECT_EQ(test.run(wv::run_wv), "returned");
    EXPECT_EQ(screen_row(test.console, 24).substr(13, std::string_view(c.note).size()), c.note);
    EXPECT_EQ(test.console.cell(24, 14).foreground, c.foreground) << c.note;
    // Foreground 15 marks the accepted case; a refused file must leave no TEMP.DAT.
    EXPECT_EQ(test.has_file("TEMP.DAT"), c.foreground == 15) << c.note;
  }
  TestMachine start("2");
  start.write_file("DSD.TXT", testing_support::bytes_of(solar_table));
  EXPECT_EQ(start.run(wv::run_wv), "started dbimport");
  EXPECT_EQ(screen_row(start.console, 24), std::string(80, ' '));
}

}  // namespace
