// Every state that a kill or a power cut could leave while a program changes the data
// directory (see crash_states.hpp), each set right by the next program's start: the
// directory then holds the old state or the new one, never one between.
#include "tests/support/crash_states.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "common/data_directory.hpp"
#include "dbimport/dbimport_program.hpp"
#include "dbimport/test_fixtures.hpp"
#include "dbselect/dbselect_program.hpp"
#include "linkmode/linkmode_program.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::bytes_of;
using testing_support::CrashState;
using testing_support::DirectoryState;
using testing_support::TestMachine;

// KRV in use with a full configuration, ABC stored; each file holds its own name.
void lay_out_two_sets(const TestMachine& t) {
  t.write_file("FILENAME.DAT", bytes_of("KRV "));
  for (std::string_view file : {"SWDB.DAT", "FLAG.DAT", "INDX.DAT"}) {
    t.write_file(file, bytes_of("krv " + std::string(file)));
    t.write_file("ABC" + std::string(file), bytes_of("abc " + std::string(file)));
  }
  t.write_file("COM.DAT", dbimport_test::config_bytes(1));
  t.write_file("ABCCOM.DAT", dbimport_test::config_bytes(1, "ABCTUNE"));
}

void lay_out_sw_update(const TestMachine& t) {
  lay_out_two_sets(t);
  dbimport_test::write_sw_update(
      t, {dbimport_test::sw_row({{"START", "1000"}, {"STOP", "1130"}, {"FREQ1", "09650"}}),
          dbimport_test::sw_row({{"START", "1200"}, {"STOP", "1300"}, {"FREQ1", "11720"}})});
}

struct Work {
  const char* what;
  std::function<void(const TestMachine&)> lay_out;
  platform::MainProcedure program;
  const char* keys;
  // False for work that is no single step: only the states at its end are checked.
  bool each_call = true;
};

const Work works[] = {
    {"dbselect brings a stored set into use", lay_out_two_sets, dbselect::run_dbselect,
     "ABC{Enter}"},
    {"dbselect makes a new set", lay_out_two_sets, dbselect::run_dbselect, "NEW{Enter}y"},
    {"dbimport rebuilds from SW_UPD.DBF", lay_out_sw_update, dbimport::run_dbimport, "ys"},
    {"linkmode saves the settings", lay_out_two_sets, linkmode::run_linkmode,
     "{Enter}{Enter}{Enter}", false},
};

struct Recorded {
  DirectoryState before;
  DirectoryState after;
  std::vector<CrashState> states;
};

Recorded record(const Work& work) {
  TestMachine t(work.keys);
  work.lay_out(t);
  Recorded recorded{testing_support::state_of(t.directory.path()), {}, {}};
  {
    testing_support::CrashRecorder recorder(t.directory.path());
    t.run(work.program);
    recorded.states = recorder.states();
  }
  recorded.after = testing_support::state_of(t.directory.path());
  return recorded;
}

// What the next program's start leaves of a state.
DirectoryState after_next_start(const DirectoryState& state) {
  TestMachine t;
  testing_support::lay_out(t.directory.path(), state);
  common::tidy_data_directory(t.disk);
  return testing_support::state_of(t.directory.path());
}

std::string names_of(const DirectoryState& state) {
  std::string names;
  for (const auto& [name, bytes] : state) names += name + "(" + std::to_string(bytes.size()) + ") ";
  return names;
}

TEST(CrashStates, NextStartLeavesTheOldOrTheNewState) {
  for (const Work& work : works) {
    SCOPED_TRACE(work.what);
    Recorded recorded = record(work);
    ASSERT_NE(recorded.before, recorded.after) << "the work changed nothing";
    // Two states before each call and two at the end: the work made calls.
    ASSERT_GT(recorded.states.size(), 2u);
    std::size_t first = work.each_call ? 0 : recorded.states.size() - 2;
    bool any_between = false;
    for (std::size_t i = first; i < recorded.states.size(); ++i) {
      const CrashState& state = recorded.states[i];
      any_between =
          any_between || (state.files != recorded.before && state.files != recorded.after);
      DirectoryState left = after_next_start(state.files);
      EXPECT_TRUE(left == recorded.before || left == recorded.after)
          << state.description << ": " << names_of(left) << "\nold: " << names_of(recorded.before)
          << "\nnew: " << names_of(recorded.after);
    }
    // The states are those of work under way, not only its two ends.
    EXPECT_TRUE(any_between || !work.each_call) << recorded.states.size() << " states";
  }
}

}  // namespace
