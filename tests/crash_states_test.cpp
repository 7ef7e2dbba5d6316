// Every state that a kill or a power cut could leave while a program changes the data
// directory (see crash_states.hpp), each set right by the next program's start: the
// directory then holds the old state or the new one, never one between.
#include "tests/support/crash_states.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "common/data_directory.hpp"
#include "common/data_set.hpp"
#include "common/swap_intent.hpp"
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

// KRV in use, the WV set stored, and WV_UPD.DBF.
void lay_out_wv_update(const TestMachine& t) {
  lay_out_two_sets(t);
  t.write_file("WVCOM.DAT", dbimport_test::config_bytes(2, "WVTUNE2<F0="));
  t.write_file("WVSWDB.DAT", bytes_of("earlier wv database"));
  dbimport_test::write_wv_update(
      t, {dbimport_test::wv_row({{"TIME", "1830"}, {"DAY", "MONDAY"}, {"FREQUENCY", "6.020"}})});
}

// The D path is two steps, each of them whole: the swap that brings the WV set into use,
// then the rebuild of its database. Between them stands the directory after the swap
// alone, done here as dbimport plans it.
DirectoryState wv_set_swapped_in() {
  TestMachine t;
  lay_out_wv_update(t);
  std::vector<common::PlannedRename> renames = common::store_renames("KRV");
  renames.push_back({"WVCOM.DAT", "COM.DAT"});
  common::SwapIntent swap{"KRV", "WV", common::plan_renames(t.disk, renames).value()};
  EXPECT_EQ(common::carry_out_swap(t.disk, swap), common::SwapStep::done);
  return testing_support::state_of(t.directory.path());
}

struct Work {
  const char* what;
  std::function<void(const TestMachine&)> lay_out;
  platform::MainProcedure program;
  const char* keys;
  // For work of two steps: the state between them.
  std::function<DirectoryState()> between = {};
  // For work that is no single step (linkmode's files one after the other): a state
  // between its ends is allowed where this record stands, since every start then says so.
  std::string_view told_by = {};
};

const Work works[] = {
    {"dbselect brings a stored set into use", lay_out_two_sets, dbselect::run_dbselect,
     "ABC{Enter}"},
    {"dbselect makes a new set", lay_out_two_sets, dbselect::run_dbselect, "NEW{Enter}y"},
    {"dbimport rebuilds from SW_UPD.DBF", lay_out_sw_update, dbimport::run_dbimport, "ys"},
    {"dbimport's D path swaps and rebuilds", lay_out_wv_update, dbimport::run_dbimport, "yd",
     wv_set_swapped_in},
    {"linkmode saves the settings",
     lay_out_two_sets,
     linkmode::run_linkmode,
     "{Enter}{Enter}{Enter}",
     {},
     common::settings_copy_file},
};

struct Recorded {
  DirectoryState before;
  DirectoryState after;
  std::vector<CrashState> states;
  std::optional<DirectoryState> between;

  bool is_whole(const DirectoryState& state) const {
    return state == before || state == after || state == between;
  }
};

Recorded record(const Work& work) {
  TestMachine t(work.keys);
  work.lay_out(t);
  Recorded recorded{testing_support::state_of(t.directory.path()), {}, {}, {}};
  {
    testing_support::CrashRecorder recorder(t.directory.path());
    t.run(work.program);
    recorded.states = recorder.states();
  }
  recorded.after = testing_support::state_of(t.directory.path());
  if (work.between) recorded.between = work.between();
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
    bool any_between = false;
    for (const CrashState& state : recorded.states) {
      any_between = any_between || !recorded.is_whole(state.files);
      DirectoryState left = after_next_start(state.files);
      bool told = !work.told_by.empty() && left.contains(std::string(work.told_by));
      EXPECT_TRUE(recorded.is_whole(left) || told)
          << state.description << ": " << names_of(left) << "\nold: " << names_of(recorded.before)
          << "\nnew: " << names_of(recorded.after);
    }
    // The states are those of work under way, not only its two ends.
    EXPECT_TRUE(any_between) << recorded.states.size() << " states";
  }
}

}  // namespace
