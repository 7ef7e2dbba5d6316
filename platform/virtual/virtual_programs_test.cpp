/*
 * Checks that program requests are recorded and logged in order, and that run_to_end names each
 * way a run can end. The small procedures each bring about one ending, and the last test runs them
 * on a console without keys.
 */
#include "platform/virtual/virtual_programs.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace {

using platform::VirtualConsole;

TEST(VirtualPrograms, RecordsStartsAndFailuresInTheConsoleLog) {
  VirtualConsole console;
  platform::VirtualPrograms programs(console);
  EXPECT_TRUE(programs.run_and_wait("linkmode"));
  programs.refuse_starts();
  // The refused name gets another log text but still appears a second time in waited_for().
  EXPECT_FALSE(programs.run_and_wait("linkmode"));
  programs.report_failure("cannot open COM.DAT");
  programs.start_in_place("WV");
  EXPECT_EQ(console.events(), (std::vector<std::string>{"run linkmode", "cannot run linkmode",
                                                        "failed cannot open COM.DAT", "start WV"}));
  EXPECT_EQ(programs.waited_for(), (std::vector<std::string>{"linkmode", "linkmode"}));
  EXPECT_EQ(programs.started_program(), "WV");
  EXPECT_EQ(programs.failure(), "cannot open COM.DAT");
}

int ends_on_a_failure(platform::Machine& machine) {
  // The recorded message, not the status 1, is what makes run_to_end report a failure.
  machine.programs.report_failure("no room");
  return 1;
}

int starts_wv(platform::Machine& machine) {
  machine.programs.start_in_place("WV");
  return 0;
}

int reads_a_key(platform::Machine& machine) {
  // With an empty script this throws OutOfKeys, so the return is not reached.
  machine.console.wait_key();
  return 0;
}

TEST(VirtualPrograms, RunToEndSaysHowTheRunEnded) {
  const std::pair<platform::MainProcedure, const char*> cases[] = {
      {ends_on_a_failure, "failed: no room"},
      {starts_wv, "started WV"},
      {reads_a_key, "out of keys"},
      {[](platform::Machine&) { return 0; }, "returned"},
  };
  for (auto [procedure, ended] : cases) {
    // Each case needs its own console and programs, since a failure kept from the first would hide
    // the start in the second.
    VirtualConsole console;
    platform::Disk disk(".");
    platform::VirtualPrograms programs(console);
    platform::Machine machine{console, disk, programs};
    EXPECT_EQ(platform::run_to_end(procedure, machine, programs), ended);
  }
}

}  // namespace
