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
    EXPECT_EQ(test.console.cell(row, 14).foreground, 14) << row;
    EXPECT_EQ(test.console.cell(row, 14).background, 1) << row;
  }
  // Rows 9 to 24 are left to the programs started from here.
  for (int row = 9; row < 25; ++row) EXPECT_EQ(screen_row(test.console, row), std::string(80, ' '));
  EXPECT_EQ(screen_row(test.console, 25).substr(0, 25), "Press 1, 2, 3, 4, N or Q ");
  EXPECT_EQ(test.console.cursor_row(), 25);
  EXPECT_EQ(test.console.cursor_column(), 25);
  EXPECT_TRUE(test.programs.started_program().empty());
  EXPECT_TRUE(test.files().empty());
}

TEST(WvMenu, StartsAProgramInItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "propchart"}, {"2", "dbimport"}, {"3", "dbselect"}};
  for (auto [key, program] : cases) {
    TestMachine test(std::string("x") + key);
    EXPECT_EQ(test.run(wv::run_wv), std::string("started ") + program) << key;
    EXPECT_EQ(test.console.events(), (std::vector<std::string>{"key x", std::string("key ") + key,
                                                               std::string("start ") + program}))
        << key;
  }
}

TEST(WvMenu, RunsLinkmodeAndComesBack) {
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
  EXPECT_EQ(test.run(wv::run_wv), "out of keys");
  EXPECT_EQ(test.console.beep_count(), 1);
  EXPECT_EQ(screen_row(test.console, 24).substr(13, 23), "Cannot start linkmode. ");
}

}  // namespace
