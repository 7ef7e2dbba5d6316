#include "wv/wv_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::screen_row;
using testing_support::TestMachine;

TEST(WvMenu, ShowsTheFourProgramsAndQuit) {
  TestMachine test("q");
  EXPECT_EQ(test.run(wv::run_wv), "returned");
  EXPECT_EQ(screen_row(test.console, 3).substr(26, 27), "WV  -  SHORTWAVE SUITE MENU");
  EXPECT_EQ(screen_row(test.console, 8).substr(13, 14), "1   propchart ");
  EXPECT_EQ(screen_row(test.console, 14).substr(13, 13), "4   linkmode ");
  EXPECT_EQ(screen_row(test.console, 16).substr(13, 8), "Q   Quit");
  EXPECT_EQ(test.console.cell(8, 14).foreground, 14);
  EXPECT_EQ(test.console.cell(8, 14).background, 1);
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
  EXPECT_EQ(screen_row(test.console, 3).substr(26, 27), "WV  -  SHORTWAVE SUITE MENU");
  EXPECT_EQ(test.console.beep_count(), 0);
}

TEST(WvMenu, SaysSoWhenAProgramCannotStart) {
  TestMachine test("4");
  test.programs.refuse_starts();
  EXPECT_EQ(test.run(wv::run_wv), "out of keys");
  EXPECT_EQ(test.console.beep_count(), 1);
  EXPECT_EQ(screen_row(test.console, 20).substr(13, 23), "Cannot start linkmode. ");
}

}  // namespace
