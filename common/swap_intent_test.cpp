#include "common/swap_intent.hpp"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/station_files.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using common::PlannedRename;
using common::SwapIntent;
using common::SwapRecovery;
using testing_support::lay_out_two_sets;
using testing_support::TestMachine;
using Files = std::map<std::string, std::vector<std::uint8_t>>;

std::vector<PlannedRename> krv_for_abc() {
  std::vector<PlannedRename> renames = common::store_renames("KRV");
  std::vector<PlannedRename> bring = common::bring_renames("ABC");
  renames.insert(renames.end(), bring.begin(), bring.end());
  return renames;
}

// The directory after the whole swap, done without interruption.
Files swapped_directory() {
  TestMachine t;
  lay_out_two_sets(t);
  SwapIntent intent{"KRV", "ABC", common::plan_renames(t.disk, krv_for_abc()).value()};
  EXPECT_EQ(common::carry_out_swap(t.disk, intent), common::SwapStep::done);
  return t.contents();
}

TEST(SwapIntent, EncodesAndDecodesEveryValue) {
  SwapIntent intent{"KRV", "ABC", krv_for_abc()};
  EXPECT_EQ(common::decode_swap_intent(common::encode_swap_intent(intent)), intent);
  SwapIntent unnamed{"", "WV", {{"WVCOM.DAT", "COM.DAT"}}};
  std::string text = common::encode_swap_intent(unnamed);
  EXPECT_EQ(text, "set swap 1\nbefore -\nafter WV\nrename WVCOM.DAT COM.DAT\nend\n");
  EXPECT_EQ(common::decode_swap_intent(text), unnamed);
}

// A record torn at any byte while it was written, or holding what no swap writes, is no
// intent: nothing has moved while it was being written.
TEST(SwapIntent, TornOrForeignRecordDecodesAsNothing) {
  std::string text = common::encode_swap_intent({"KRV", "ABC", krv_for_abc()});
  for (std::size_t length = 0; length < text.size(); ++length) {
    EXPECT_FALSE(common::decode_swap_intent(text.substr(0, length))) << length;
  }
  using std::string_view_literals::operator""sv;
  for (std::string_view foreign : {
           "set swap 2\nbefore -\nafter WV\nend\n"sv,
           "set swap 1\nbefore -\nafter A/B\nend\n"sv,
           "set swap 1\nbefore -\nafter WV\nrename ../X COM.DAT\nend\n"sv,
           "set swap 1\nbefore -\nafter WV\nrename A.DAT\nend\n"sv,
           "set swap 1\nbefore -\nafter WV\nend\nrename A.DAT B.DAT\n"sv,
           "set swap 1\nbefore -\nafter WV\nend\n\0\0\0"sv,
       }) {
    EXPECT_FALSE(common::decode_swap_intent(foreign)) << foreign;
  }
}

// The plan leaves out what the swap would skip: a missing source, a target that exists
// (in any case), and a rename made impossible by one before it.
TEST(SwapIntent, PlanKeepsOnlyTheRenamesThatWillBeDone) {
  TestMachine t;
  t.write_file("SWDB.DAT", {});
  t.write_file("COM.DAT", {});
  t.write_file("krvcom.dat", {});
  t.write_file("NEWSWDB.DAT", {});
  std::vector<PlannedRename> renames = common::store_renames("KRV");
  std::vector<PlannedRename> bring = common::bring_renames("NEW");
  renames.insert(renames.end(), bring.begin(), bring.end());
  EXPECT_EQ(common::plan_renames(t.disk, renames),
            (std::vector<PlannedRename>{{"SWDB.DAT", "KRVSWDB.DAT"}, {"NEWSWDB.DAT", "SWDB.DAT"}}));
}

// A swap stopped after any of its steps: the intent record written, then FILENAME.DAT,
// then each of the eight renames. The next program finishes it to the very directory the
// whole swap makes, and every set keeps its four files.
TEST(SwapIntent, SwapStoppedAtAnyStepIsFinishedByTheNextProgram) {
  const Files swapped = swapped_directory();
  const std::vector<PlannedRename> plan = krv_for_abc();
  for (std::size_t done = 0; done <= plan.size() + 1; ++done) {
    SCOPED_TRACE(done);
    TestMachine t;
    lay_out_two_sets(t);
    SwapIntent intent{"KRV", "ABC", common::plan_renames(t.disk, plan).value()};
    ASSERT_TRUE(t.disk.write_work_file(common::swap_intent_file, encode_swap_intent(intent)));
    if (done > 0) {
      ASSERT_TRUE(common::write_set_name(t.disk, "ABC"));
    }
    for (std::size_t i = 0; i + 1 < done; ++i) {
      ASSERT_TRUE(t.disk.rename(plan[i].from, plan[i].to));
    }
    EXPECT_EQ(common::finish_interrupted_swap(t.disk), SwapRecovery::finished);
    EXPECT_EQ(t.contents(), swapped);
    EXPECT_EQ(common::finish_interrupted_swap(t.disk), SwapRecovery::none);
  }
}

TEST(SwapIntent, TornRecordIsRemovedAndNothingMoves) {
  TestMachine t;
  lay_out_two_sets(t);
  Files before = t.contents();
  std::string text = common::encode_swap_intent({"KRV", "ABC", krv_for_abc()});
  ASSERT_TRUE(t.disk.write_work_file(common::swap_intent_file, text.substr(0, 40)));
  EXPECT_EQ(common::finish_interrupted_swap(t.disk), SwapRecovery::discarded);
  EXPECT_EQ(t.contents(), before);
}

// A rename that cannot be done when the swap is finished (here a directory has taken the
// target's name meanwhile) undoes the swap: the renames done go back, last first, and
// FILENAME.DAT gets the old name again.
TEST(SwapIntent, SwapThatCannotBeFinishedIsUndone) {
  for (std::size_t done : {0, 3, 6}) {
    SCOPED_TRACE(done);
    TestMachine t;
    lay_out_two_sets(t);
    Files before = t.contents();
    const std::vector<PlannedRename> plan = common::plan_renames(t.disk, krv_for_abc()).value();
    ASSERT_TRUE(t.disk.write_work_file(common::swap_intent_file,
                                       common::encode_swap_intent({"KRV", "ABC", plan})));
    ASSERT_TRUE(common::write_set_name(t.disk, "ABC"));
    for (std::size_t i = 0; i < done; ++i) {
      ASSERT_TRUE(t.disk.rename(plan[i].from, plan[i].to));
    }
    // The last bring: ABCCOM.DAT -> COM.DAT, whose source becomes a directory.
    std::filesystem::remove(t.directory.path() / "ABCCOM.DAT");
    std::filesystem::create_directory(t.directory.path() / "ABCCOM.DAT");
    before.erase("ABCCOM.DAT");
    before["ABCCOM.DAT"] = {};
    EXPECT_EQ(common::finish_interrupted_swap(t.disk), SwapRecovery::undone);
    EXPECT_EQ(t.contents(), before);
    EXPECT_FALSE(t.has_file(std::string(common::swap_intent_file)));
  }
}

// A swap whose FILENAME.DAT cannot be written moves nothing and leaves no record.
TEST(SwapIntent, NameThatCannotBeWrittenMovesNothing) {
  TestMachine t;
  lay_out_two_sets(t);
  std::filesystem::remove(t.directory.path() / "FILENAME.DAT");
  std::filesystem::create_directory(t.directory.path() / "FILENAME.DAT");
  Files before = t.contents();
  EXPECT_EQ(common::carry_out_swap(
                t.disk, {"KRV", "ABC", common::plan_renames(t.disk, krv_for_abc()).value()}),
            common::SwapStep::failed);
  EXPECT_EQ(t.contents(), before);
}

}  // namespace
