/*
 * Drives a ReplacingFile through open, write and commit in a scratch folder and looks at two
 * things afterwards: the bytes under the target's name and the list of names in the folder. The
 * list shows whether a temporary file was left over. Failures come from the file system itself (a
 * link, a directory, a FIFO, a missing folder) or from a swapped entry of the system call table.
 * In both cases the old content must still be there and error() must give the reason.
 */
#include "platform/replacing_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/system_calls.hpp"
#include "tests/support/test_machine.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::read_text_file;
using testing_support::write_text_file;

// Sorted, because a directory iterator promises no order. Names that begin with a dot are listed
// too, so a hidden temporary file left behind would show up.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplacingFile, WritesANewFile) {
  testing_support::ScratchDirectory folder;
  fs::path path = folder.path() / "SW_UPD.DBF";
  platform::ReplacingFile file;
  ASSERT_TRUE(file.open(path)) << file.error();
  ASSERT_TRUE(file.write("abc"));
  ASSERT_TRUE(file.write("def"));
  // Both writes went to the temporary file; the target's name must not appear before commit().
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(file.commit()) << file.error();
  EXPECT_EQ(read_text_file(path), "abcdef");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"SW_UPD.DBF"});
}

TEST(ReplacingFile, ReplacesTheOldFileKeepingItsPermissions) {
  testing_support::ScratchDirectory folder;
  fs::path path = folder.path() / "out.dbf";
  write_text_file(path, "old bytes");
  ::chmod(path.c_str(), 0640);
  platform::ReplacingFile file;
  ASSERT_TRUE(file.open(path));
  ASSERT_TRUE(file.write("new"));
  EXPECT_EQ(read_text_file(path), "old bytes");
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(read_text_file(path), "new");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // The mask drops the file type bits. With a umask of 022 a new file would get 0666 & ~022 =
  // 0644, so 0640 shows that the mode came from the old file.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(ReplacingFile, AbandonedWriteLeavesTheOldFileAndNoTemporaryFile) {
  testing_support::ScratchDirectory folder;
  fs::path path = folder.path() / "out.dbf";
  write_text_file(path, "old bytes");
  {
    // Goes out of scope without a commit(), so the destructor has to close and unlink the
    // temporary file.
    platform::ReplacingFile file;
    ASSERT_TRUE(file.open(path));
    ASSERT_TRUE(file.write("half"));
  }
  EXPECT_EQ(read_text_file(path), "old bytes");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"out.dbf"});
}

TEST(ReplacingFile, RefusesWhatIsNoRegularFile) {
  testing_support::ScratchDirectory folder;
  fs::path target = folder.path() / "target";
  write_text_file(target, "kept");
  fs::create_symlink(target, folder.path() / "link.dbf");
  fs::create_directory(folder.path() / "dir.dbf");
  // open() judges the name by its lstat data and does not open it, so a FIFO with nobody at the
  // other end cannot block the test.
  ASSERT_EQ(::mkfifo((folder.path() / "fifo.dbf").c_str(), 0600), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"link.dbf", "is a symbolic link; it is not replaced"},
      {"dir.dbf", "is a directory; it is not replaced"},
      {"fifo.dbf", "is a FIFO; it is not replaced"}};
  for (auto [name, reason] : cases) {
    platform::ReplacingFile file;
    EXPECT_FALSE(file.open(folder.path() / name)) << name;
    // The message starts with the full path, which differs from run to run; only its end is
    // compared.
    EXPECT_TRUE(file.error().ends_with(reason)) << file.error();
    // After a refused open() there is no descriptor, so write() and commit() return false and
    // leave the error text as it was.
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
  }
  EXPECT_EQ(read_text_file(target), "kept");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "link.dbf"));
  EXPECT_EQ(names_in(folder.path()),
            (std::vector<std::string>{"dir.dbf", "fifo.dbf", "link.dbf", "target"}));
}

TEST(ReplacingFile, FailsInAMissingFolder) {
  testing_support::ScratchDirectory folder;
  platform::ReplacingFile file;
  // For the target itself ENOENT just means that there is no old file, so open() goes on; it is
  // the creation of the temporary file in the missing folder that fails.
  EXPECT_FALSE(file.open(folder.path() / "no" / "out.dbf"));
  EXPECT_NE(file.error().find("No such file or directory"), std::string::npos) << file.error();
}

TEST(ReplacingFile, ALinkPutInPlaceAfterOpeningIsReplacedNotWrittenThrough) {
  testing_support::ScratchDirectory folder;
  fs::path target = folder.path() / "target";
  write_text_file(target, "kept");
  fs::path path = folder.path() / "out.dbf";
  platform::ReplacingFile file;
  ASSERT_TRUE(file.open(path));
  // open() has already found the name free, so its check cannot catch this link. The rename
  // replaces the link itself and does not follow it to the target.
  fs::create_symlink(target, path);
  ASSERT_TRUE(file.write("new"));
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(read_text_file(target), "kept");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(read_text_file(path), "new");
}

// The calls of a replacement that fail with EIO in the cases below.
int failing_fsync(int) {
  errno = EIO;
  return -1;
}
int failing_rename(const char*, const char*) {
  errno = EIO;
  return -1;
}
// The error must not be EINTR: the retry in system_io would then repeat the call forever.
ssize_t failing_write(int, const void*, size_t) {
  errno = EIO;
  return -1;
}

TEST(ReplacingFile, AFailingWriteSyncOrRenameLeavesTheOldFileAndNoTemporaryFile) {
  using platform::ReplacedSystemCall;
  using platform::system_calls;
  // Each function swaps its call in after open() has succeeded and gives it back on return, so the
  // checks run with the real calls.
  struct Case {
    const char* call;
    bool (*replace_and_write)(platform::ReplacingFile& file);
  };
  const Case cases[] = {
      {"write",
       [](platform::ReplacingFile& file) {
         // write() fails at once, so commit() is not reached; in the two cases below the write
         // succeeds and commit() fails.
         ReplacedSystemCall r(system_calls().write, failing_write);
         return file.write("new") && file.commit();
       }},
      {"fsync",
       [](platform::ReplacingFile& file) {
         ReplacedSystemCall r(system_calls().fsync, failing_fsync);
         return file.write("new") && file.commit();
       }},
      {"rename",
       [](platform::ReplacingFile& file) {
         ReplacedSystemCall r(system_calls().rename, failing_rename);
         return file.write("new") && file.commit();
       }},
  };
  for (const Case& each : cases) {
    testing_support::ScratchDirectory folder;
    fs::path path = folder.path() / "out.dbf";
    write_text_file(path, "old bytes");
    platform::ReplacingFile file;
    ASSERT_TRUE(file.open(path)) << each.call;
    EXPECT_FALSE(each.replace_and_write(file)) << each.call;
    EXPECT_NE(file.error().find("Input/output error"), std::string::npos) << file.error();
    EXPECT_EQ(read_text_file(path), "old bytes") << each.call;
    // The object is still alive here, so the temporary file was removed by the failing call itself
    // and not by the destructor.
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"out.dbf"}) << each.call;
  }
}

}  // namespace
