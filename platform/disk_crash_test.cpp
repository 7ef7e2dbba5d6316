// A replacement's commit whose fsync or rename fails, one call at a time, before and after
// its crash note (NAME.obsolete) is written: whatever call fails, the commit says whether
// it replaced the file, and the next start (finish_replacement) leaves exactly the old
// state (old file and its index) or exactly the new one (new file, index deleted).
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/disk.hpp"
#include "platform/system_calls.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using platform::ReplacedSystemCall;
using platform::system_calls;
using testing_support::bytes_of;
using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;

// The calls of the commit in order, and which of them fails: the nth of its kind since
// the case began fails with EIO; the others are made.
std::vector<std::string> calls_in_order;
std::string failing_kind;
int failing_nth = 0;
std::ptrdiff_t failed_at = -1;  // where in calls_in_order; -1: none failed

bool is_failing_call(const std::string& kind) {
  calls_in_order.push_back(kind);
  if (kind != failing_kind ||
      std::count(calls_in_order.begin(), calls_in_order.end(), kind) != failing_nth) {
    return false;
  }
  failed_at = static_cast<std::ptrdiff_t>(calls_in_order.size()) - 1;
  errno = EIO;
  return true;
}

const platform::SystemCalls real_calls = system_calls();

int counted_fsync(int descriptor) {
  return is_failing_call("fsync") ? -1 : real_calls.fsync(descriptor);
}
int counted_rename(const char* from, const char* to) {
  return is_failing_call("rename") ? -1 : real_calls.rename(from, to);
}

Files contents(const std::filesystem::path& root) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = Bytes(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

const Bytes new_records = bytes_of(std::string(121, 'n'));
const Files old_state = {{"SWDB.DAT", bytes_of("old")}, {"INDX.DAT", bytes_of("index")}};
const Files new_state = {{"SWDB.DAT", new_records}};

struct Commit {
  bool committed;
  std::vector<std::string> calls;  // in the order made
  std::ptrdiff_t failed_at;
  Files after_next_start;
};

// Commits a new SWDB.DAT over the old one, whose index it makes obsolete, with the nth
// call of `kind` failing (none for an empty kind); then the next start sets right what
// is left.
Commit commit_with_failing(const std::string& kind, int nth) {
  testing_support::ScratchDirectory scratch;
  for (const auto& [name, bytes] : old_state) {
    std::ofstream(scratch.path() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  platform::Disk disk(scratch.path());
  platform::RecordFile replacement = disk.create_replacement("SWDB.DAT", 121);
  EXPECT_TRUE(replacement.write_run(1, new_records));
  Commit commit{};
  calls_in_order.clear();
  failing_kind = kind;
  failing_nth = nth;
  failed_at = -1;
  {
    ReplacedSystemCall fsync(system_calls().fsync, counted_fsync);
    ReplacedSystemCall rename(system_calls().rename, counted_rename);
    commit.committed = disk.commit_replacement(replacement, "SWDB.DAT", {"INDX.DAT"});
  }
  commit.calls = calls_in_order;
  commit.failed_at = failed_at;
  disk.finish_replacement("SWDB.DAT");
  commit.after_next_start = contents(scratch.path());
  return commit;
}

TEST(ReplacementCrash, EveryCallMadeGivesTheNewState) {
  Commit commit = commit_with_failing("", 0);
  EXPECT_TRUE(commit.committed);
  EXPECT_EQ(std::count(commit.calls.begin(), commit.calls.end(), "rename"), 1);
  EXPECT_EQ(commit.after_next_start, new_state);
}

// Each fsync and the rename fail in turn. One that fails before the rename (the new
// file's, the crash note's) stops the commit, and the next start leaves the old state;
// once the rename is done the commit stands, also when a later sync fails (the crash
// note then stays for the next start), and the next start leaves the new state.
TEST(ReplacementCrash, AFailingSyncOrRenameLeavesTheOldOrTheNewState) {
  const std::vector<std::string> all_calls = commit_with_failing("", 0).calls;
  auto rename_at = std::find(all_calls.begin(), all_calls.end(), "rename") - all_calls.begin();
  ASSERT_GE(std::count(all_calls.begin(), all_calls.begin() + rename_at, "fsync"), 2)
      << "the new file and the crash note are synced before the rename";
  for (const std::string kind : {"fsync", "rename"}) {
    int total = static_cast<int>(std::count(all_calls.begin(), all_calls.end(), kind));
    for (int nth = 1; nth <= total; ++nth) {
      SCOPED_TRACE(kind + " call " + std::to_string(nth));
      Commit commit = commit_with_failing(kind, nth);
      ASSERT_GE(commit.failed_at, 0) << "the call was made";
      EXPECT_EQ(commit.committed, commit.failed_at > rename_at);
      EXPECT_EQ(commit.after_next_start, commit.committed ? new_state : old_state);
    }
  }
}

}  // namespace
