/*
 * Exercises the replacement steps on real files, with single system calls made to fail by swapping
 * an entry of the call table. Most cases get their work file from one helper, which creates,
 * writes, syncs and closes it; the tests then hand its path to the renaming step. After that they
 * compare the report with what is on the disk, since a report of failure must match an old file
 * still in place. The swapped entries last until the end of their scope, so the place of each
 * declaration decides which step fails.
 */
#include "platform/replacement.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/system_calls.hpp"
#include "platform/system_io.hpp"
#include "tests/support/test_machine.hpp"

namespace {

namespace fs = std::filesystem;
using platform::ReplacementName;
using platform::ReplacementReport;
using testing_support::read_text_file;
using testing_support::write_text_file;

// Sets errno as the real call would, because the code under test takes the reason of a failure
// from there.
int failing_fsync(int) {
  errno = EIO;
  return -1;
}
int failing_rename(const char*, const char*) {
  errno = EROFS;
  return -1;
}

// A work file holding "new" beside `target`, synced and closed; returns its path.
std::string synced_work_file(const fs::path& target, ReplacementName name) {
  std::string work =
      platform::replacement_work_path(target.parent_path(), target.filename().string(), name);
  int descriptor = platform::create_replacement_file(work, name);
  // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
  EXPECT_GE(descriptor, 0) << work;
  EXPECT_TRUE(platform::write_all(descriptor, "new"));
  EXPECT_TRUE(platform::sync_replacement(descriptor));
  EXPECT_EQ(descriptor, -1);
  return work;
}

TEST(Replacement, WorkFileNamesFollowThePolicy) {
  EXPECT_EQ(platform::replacement_work_path("dir", "SWDB.DAT", ReplacementName::fixed),
            "dir/SWDB.DAT.new");
  EXPECT_EQ(platform::replacement_work_path("dir", "out.dbf", ReplacementName::hidden_unique),
            "dir/.out.dbf.XXXXXX");
}

TEST(Replacement, AHiddenNameIsFilledInAndAFixedOneIsNeverOpenedTwice) {
  testing_support::ScratchDirectory folder;
  fs::path target = folder.path() / "out.dbf";
  std::string hidden = synced_work_file(target, ReplacementName::hidden_unique);
  // The path was passed by reference, so the name that comes back is the one really created, with
  // the placeholder gone.
  EXPECT_EQ(hidden.find("XXXXXX"), std::string::npos) << hidden;
  EXPECT_EQ(read_text_file(hidden), "new");

  std::string fixed = synced_work_file(target, ReplacementName::fixed);
  EXPECT_EQ(read_text_file(fixed), "new");
  // The work file from the helper is still there, so exclusive creation has to fail instead of
  // emptying it.
  EXPECT_EQ(platform::create_replacement_file(fixed, ReplacementName::fixed), -1);
  EXPECT_EQ(errno, EEXIST);
}

TEST(Replacement, AFailingSyncIsReportedAndTheFileClosed) {
  testing_support::ScratchDirectory folder;
  std::string work =
      platform::replacement_work_path(folder.path(), "A.DAT", ReplacementName::fixed);
  int descriptor = platform::create_replacement_file(work, ReplacementName::fixed);
  ASSERT_GE(descriptor, 0);
  // Swapped in only after the file exists, so that nothing but the sync can fail.
  platform::ReplacedSystemCall failing(platform::system_calls().fsync, failing_fsync);
  EXPECT_FALSE(platform::sync_replacement(descriptor));
  // The descriptor has been closed by now; the errno of the sync must survive that close.
  EXPECT_EQ(errno, EIO);
  EXPECT_EQ(descriptor, -1);
}

TEST(Replacement, TheCrashNoteIsWrittenBeforeTheRenameAndCanStopIt) {
  for (bool note_written : {true, false}) {
    testing_support::ScratchDirectory folder;
    fs::path target = folder.path() / "SWDB.DAT";
    write_text_file(target, "old");
    std::string work = synced_work_file(target, ReplacementName::fixed);
    std::string seen_at_note;
    ReplacementReport report = platform::put_replacement_in_place(work, target, folder.path(), [&] {
      seen_at_note = read_text_file(target) + "+" + read_text_file(work);
      // Set last, because the reads above may change errno. With a note that succeeds the value
      // must be ignored; with one that fails it becomes the report's error.
      errno = EIO;
      return note_written;
    });
    EXPECT_EQ(seen_at_note, "old+new");
    EXPECT_EQ(report.replaced(), note_written);
    EXPECT_EQ(read_text_file(target), note_written ? "new" : "old");
    // A stopped replacement leaves its work file behind; removing it is up to the caller.
    EXPECT_EQ(fs::exists(work), !note_written);
    if (!note_written) {
      EXPECT_EQ(report.stopped, ReplacementReport::Stop::crash_note);
      EXPECT_EQ(report.error, EIO);
    }
  }
}

TEST(Replacement, AFailingRenameKeepsTheOldFileAndAFailingFolderSyncKeepsTheNewOne) {
  testing_support::ScratchDirectory folder;
  fs::path target = folder.path() / "out.dbf";
  write_text_file(target, "old");
  std::string work = synced_work_file(target, ReplacementName::hidden_unique);
  {
    // The block ends the failure of rename, so the same work file can be put in place by the
    // second attempt below.
    platform::ReplacedSystemCall failing(platform::system_calls().rename, failing_rename);
    ReplacementReport report = platform::put_replacement_in_place(work, target, folder.path());
    EXPECT_EQ(report.stopped, ReplacementReport::Stop::rename);
    EXPECT_EQ(report.error, EROFS);
    EXPECT_EQ(read_text_file(target), "old");
  }
  // The work file was synced by the helper, so this failure can only hit the sync of the folder,
  // which comes after the rename.
  platform::ReplacedSystemCall failing(platform::system_calls().fsync, failing_fsync);
  ReplacementReport report = platform::put_replacement_in_place(work, target, folder.path());
  EXPECT_TRUE(report.replaced());
  EXPECT_FALSE(report.folder_synced);
  EXPECT_EQ(report.error, EIO);
  EXPECT_EQ(read_text_file(target), "new");
  EXPECT_FALSE(fs::exists(work));
}

}  // namespace
