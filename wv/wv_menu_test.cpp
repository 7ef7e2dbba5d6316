#include "wv/wv_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::screen_row;
using testing_support::TestMachine;

struct RecordingLauncher : platform::ProgramLauncher {
  std::vector<std::string> started, ran;
  bool child_starts = true;
  void start_in_place(std::string_view name) override { started.emplace_back(name); }
  bool run_and_wait(std::string_view name) override {
    ran.emplace_back(name);
    return child_starts;
  }
};

RecordingLauncher* launcher;
int run_with_launcher(platform::Machine& machine) { return wv::run_wv(machine, *launcher); }

std::string run(TestMachine& test, RecordingLauncher& recording) {
  launcher = &recording;
  return test.run(run_with_launcher);
}

TEST(WvMenu, ShowsTheFourProgramsAndQuit) {
  TestMachine test("q");
  RecordingLauncher recording;
  EXPECT_EQ(run(test, recording), "returned");
  EXPECT_EQ(screen_row(test.console, 3).substr(26, 27), "WV  -  SHORTWAVE SUITE MENU");
  EXPECT_EQ(screen_row(test.console, 8).substr(13, 14), "1   propchart ");
  EXPECT_EQ(screen_row(test.console, 14).substr(13, 13), "4   linkmode ");
  EXPECT_EQ(screen_row(test.console, 16).substr(13, 8), "Q   Quit");
  EXPECT_EQ(test.console.cell(8, 14).foreground, 14);
  EXPECT_EQ(test.console.cell(8, 14).background, 1);
  EXPECT_TRUE(recording.started.empty());
  EXPECT_TRUE(test.files().empty());
}

TEST(WvMenu, StartsAProgramInItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "propchart"}, {"2", "dbimport"}, {"3", "dbselect"}};
  for (auto [key, program] : cases) {
    TestMachine test(std::string("x") + key);
    RecordingLauncher recording;
    EXPECT_EQ(run(test, recording), "returned") << key;
    EXPECT_EQ(recording.started, std::vector<std::string>{program}) << key;
  }
}

TEST(WvMenu, RunsLinkmodeAndComesBack) {
  TestMachine test("4Q");
  RecordingLauncher recording;
  EXPECT_EQ(run(test, recording), "returned");
  EXPECT_EQ(recording.ran, std::vector<std::string>{"linkmode"});
  EXPECT_TRUE(recording.started.empty());
  EXPECT_EQ(screen_row(test.console, 3).substr(26, 27), "WV  -  SHORTWAVE SUITE MENU");
  EXPECT_EQ(test.console.beep_count(), 0);
}

TEST(WvMenu, SaysSoWhenAProgramCannotStart) {
  TestMachine test("4");
  RecordingLauncher recording;
  recording.child_starts = false;
  EXPECT_EQ(run(test, recording), "out of keys");
  EXPECT_EQ(test.console.beep_count(), 1);
  EXPECT_EQ(screen_row(test.console, 20).substr(13, 23), "Cannot start linkmode. ");
}

}  // namespace
