/*
 * Checks the directory lock against the real kernel, within one process and across two, and the
 * reading of /proc/locks on a made-up text. Each test that locks works in its own scratch
 * directory, so the tests do not block one another.
 */
#include "platform/directory_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/support/test_machine.hpp"

namespace {

using platform::DirectoryLock;
using platform::LockAttempt;
using testing_support::ScratchDirectory;

// The kernel's own name for this process, from the same kind of file that holder() reads.
std::string own_program_name() {
  std::ifstream in("/proc/self/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

TEST(DirectoryLock, SecondWriterIsToldWhoHoldsIt) {
  ScratchDirectory directory;
  DirectoryLock first(directory.path());
  // Both objects are in one process and still exclude each other, because flock belongs to the
  // open directory and each object opens it for itself.
  DirectoryLock second(directory.path());
  ASSERT_EQ(first.try_take(), LockAttempt::taken);
  EXPECT_EQ(first.try_take(), LockAttempt::taken);
  EXPECT_EQ(second.try_take(), LockAttempt::held_elsewhere);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(second.holder(), own_program_name() + " (PID " + std::to_string(::getpid()) + ")");
  first.release();
  EXPECT_EQ(second.try_take(), LockAttempt::taken);
  // No lock file appears among the data files.
  EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

TEST(DirectoryLock, MissingDirectoryCannotBeLocked) {
  ScratchDirectory directory;
  DirectoryLock lock(directory.path() / "gone");
  EXPECT_EQ(lock.try_take(), LockAttempt::unavailable);
}

// The kernel drops the lock of a process that dies, however it dies.
TEST(DirectoryLock, KilledHolderLeavesItFree) {
  ScratchDirectory directory;
  // The child reports through the pipe once it has tried the lock; without that, the parent could
  // get there first.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    DirectoryLock lock(directory.path());
    char taken = lock.try_take() == LockAttempt::taken ? 'y' : 'n';
    // _exit ends the child without running the test program's own exit handlers a second time.
    if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  DirectoryLock mine(directory.path());
  EXPECT_EQ(mine.try_take(), LockAttempt::held_elsewhere);
  EXPECT_NE(mine.holder().find("(PID " + std::to_string(child) + ")"), std::string::npos);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // waitpid has returned, so the child is gone and its descriptors are closed; trying before that
  // could still find the lock held.
  EXPECT_EQ(mine.try_take(), LockAttempt::taken);
  ::close(ready[0]);
  ::close(ready[1]);
}

// A program started by exec in this one's place does not inherit the lock: once this
// process lets it go, it is free although the started program still runs.
TEST(DirectoryLock, StartedProgramDoesNotInheritIt) {
  ScratchDirectory directory;
  DirectoryLock lock(directory.path());
  ASSERT_EQ(lock.try_take(), LockAttempt::taken);
  pid_t child = 0;
  char program[] = "sleep";
  // Long enough that the program is still running when the lock is tried again; it is killed
  // afterwards.
  char seconds[] = "30";
  char* arguments[] = {program, seconds, nullptr};
  ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, arguments, environ), 0);
  // Had the started program kept a copy of the descriptor, the lock would outlast this release.
  lock.release();
  DirectoryLock next(directory.path());
  EXPECT_EQ(next.try_take(), LockAttempt::taken);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST(DirectoryLock, HolderFromProcLocks) {
  // The first five lines each miss the wanted lock by one thing: the kind, the access, the minor
  // number, the inode, and the "->" of a waiter. Only the last one, PID 600, fits.
  const std::string locks =
      "1: POSIX  ADVISORY  WRITE 100 fe:00:247066 0 EOF\n"
      "2: FLOCK  ADVISORY  READ 200 fe:00:247066 0 EOF\n"
      "3: FLOCK  ADVISORY  WRITE 300 fe:01:247066 0 EOF\n"
      "4: FLOCK  ADVISORY  WRITE 400 fe:00:247067 0 EOF\n"
      "4: -> FLOCK  ADVISORY  WRITE 500 fe:00:247066 0 EOF\n"
      "5: FLOCK  ADVISORY  WRITE 600 fe:00:247066 0 EOF\n";
  EXPECT_EQ(platform::lock_holder_pid(locks, 0xfe, 0, 247066), 600);
  EXPECT_EQ(platform::lock_holder_pid(locks, 0xfe, 1, 247066), 300);
  EXPECT_EQ(platform::lock_holder_pid(locks, 0xfe, 0, 1), 0);
  EXPECT_EQ(platform::lock_holder_pid("", 0xfe, 0, 247066), 0);
  // Lines with too few fields are skipped and do not end the search with an error.
  EXPECT_EQ(platform::lock_holder_pid("garbage\n1: FLOCK\n", 0xfe, 0, 247066), 0);
}

}  // namespace
