// Swaps of data sets whose system calls fail one at a time: a directory lookup (EIO), a
// rename (EIO). Whatever call fails, the swap ends done, undone, or stopped with its intent
// record, and the next program's start then leaves the old or the new state, never one
// between; the user is told on the command row when it did not end as done.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "common/data_directory.hpp"
#include "common/data_set.hpp"
#include "common/swap_intent.hpp"
#include "dbselect/dbselect_program.hpp"
#include "tests/support/call_faults.hpp"
#include "tests/support/station_files.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using common::SwapStep;
using testing_support::bytes_of;
using testing_support::FaultyCall;
using testing_support::lay_out_two_sets;
using testing_support::TestMachine;
using Files = std::map<std::string, std::vector<std::uint8_t>>;

common::SwapIntent krv_for_abc(const platform::Disk& disk) {
  std::vector<common::PlannedRename> renames = common::store_renames("KRV");
  std::vector<common::PlannedRename> bring = common::bring_renames("ABC");
  renames.insert(renames.end(), bring.begin(), bring.end());
  return {"KRV", "ABC", common::plan_renames(disk, renames).value()};
}

// The directory before and after the whole swap.
struct States {
  Files before;
  Files after;
};

States both_states() {
  TestMachine t;
  lay_out_two_sets(t);
  States states{t.contents(), {}};
  EXPECT_EQ(common::carry_out_swap(t.disk, krv_for_abc(t.disk)), SwapStep::done);
  states.after = t.contents();
  return states;
}

// The next program's start, with every call going through.
void start_next_program(TestMachine& t) {
  testing_support::clear_call_faults();
  common::tidy_data_directory(t.disk);
}

struct Fault {
  FaultyCall call;
  const char* name;
};
const Fault faults[] = {{FaultyCall::opendir, "opendir"}, {FaultyCall::renameat2, "renameat2"}};

// Each call of the swap fails in turn, until the swap makes fewer calls than the count.
TEST(SwapFaults, FailedCallLeavesTheOldOrTheNewState) {
  const States states = both_states();
  for (const Fault& fault : faults) {
    bool reached = true;
    for (int nth = 1; reached; ++nth) {
      SCOPED_TRACE(std::string(fault.name) + " call " + std::to_string(nth));
      TestMachine t;
      lay_out_two_sets(t);
      common::SwapIntent intent = krv_for_abc(t.disk);
      testing_support::fail_call(fault.call, nth, EIO);
      SwapStep step = common::carry_out_swap(t.disk, intent);
      reached = testing_support::calls_made(fault.call) >= nth;
      testing_support::clear_call_faults();
      ASSERT_TRUE(nth > 1 || reached) << "no such call was made";
      EXPECT_EQ(step == SwapStep::done, !reached);
      EXPECT_EQ(t.has_file(common::swap_intent_file), step == SwapStep::stopped);
      if (step == SwapStep::failed) {
        EXPECT_EQ(t.contents(), states.before);
      }
      if (step == SwapStep::done) {
        EXPECT_EQ(t.contents(), states.after);
      }
      start_next_program(t);
      Files left = t.contents();
      EXPECT_TRUE(left == states.before || left == states.after);
    }
  }
}

// The start that finishes an interrupted swap, with each of its calls failing in turn: it
// finishes or undoes the swap, or keeps the record for the start after it.
TEST(SwapFaults, FailedCallWhileFinishingKeepsTheRecord) {
  const States states = both_states();
  for (const Fault& fault : faults) {
    bool reached = true;
    for (int nth = 1; reached; ++nth) {
      SCOPED_TRACE(std::string(fault.name) + " call " + std::to_string(nth));
      TestMachine t;
      lay_out_two_sets(t);
      common::SwapIntent intent = krv_for_abc(t.disk);
      ASSERT_TRUE(t.disk.write_work_file(common::swap_intent_file, encode_swap_intent(intent)));
      ASSERT_TRUE(common::write_set_name(t.disk, "ABC"));
      testing_support::fail_call(fault.call, nth, EIO);
      common::SwapRecovery recovery = common::finish_interrupted_swap(t.disk);
      reached = testing_support::calls_made(fault.call) >= nth;
      testing_support::clear_call_faults();
      ASSERT_TRUE(nth > 1 || reached) << "no such call was made";
      EXPECT_EQ(recovery == common::SwapRecovery::finished, !reached);
      EXPECT_EQ(t.has_file(common::swap_intent_file), recovery == common::SwapRecovery::stuck);
      start_next_program(t);
      Files left = t.contents();
      EXPECT_TRUE(left == states.before || left == states.after);
    }
  }
}

// dbselect tells the user, with a beep, when the swap was undone or stopped.
TEST(SwapFaults, SelectorSaysWhenTheSwapDidNotHappen) {
  struct Case {
    FaultyCall call;
    int nth;
    const char* message;
  };
  // The first rename stores the set in use; the lookups start with those of the lock's
  // start and of the screen, so a late one falls inside the swap.
  for (const Case& c : {Case{FaultyCall::renameat2, 1, "Data sets not swapped"},
                        Case{FaultyCall::renameat2, 5, "Data sets not swapped"}}) {
    SCOPED_TRACE(c.nth);
    TestMachine t("ABC{Enter}");
    lay_out_two_sets(t);
    Files before = t.contents();
    testing_support::fail_call(c.call, c.nth, EIO);
    t.run(dbselect::run_dbselect);
    testing_support::clear_call_faults();
    ASSERT_FALSE(t.console.messages().empty());
    EXPECT_EQ(t.console.messages().front().rfind(c.message, 0), 0u) << t.console.messages().front();
    EXPECT_NE(t.console.messages().front().find("Input/output error"), std::string::npos);
    EXPECT_GE(t.console.beep_count(), 1);
    EXPECT_EQ(t.contents(), before);
  }
}

// A directory whose file system has no locks is worked on, but not without a word.
TEST(SwapFaults, DirectoryThatCannotBeLockedIsSaidOnce) {
  TestMachine t("ABC{Enter}");
  lay_out_two_sets(t);
  testing_support::fail_call(FaultyCall::flock, 1, ENOLCK);
  EXPECT_EQ(t.run(dbselect::run_dbselect), "started WV");
  testing_support::clear_call_faults();
  ASSERT_FALSE(t.console.messages().empty());
  EXPECT_EQ(t.console.messages().front(), common::no_lock_text);
  EXPECT_EQ(t.console.messages().size(), 1u);
  EXPECT_EQ(t.console.beep_count(), 1);
  EXPECT_EQ(t.read_file("FILENAME.DAT"), bytes_of("ABC "));
}

}  // namespace
