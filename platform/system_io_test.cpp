#include "platform/system_io.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/test_machine.hpp"

namespace {

// A simulated write: each call does the next step of the script (a count of bytes taken,
// or -errno), and what it took is collected.
std::vector<int> script;
std::size_t step;
std::string taken;

ssize_t scripted_write(int, const void* bytes, size_t count) {
  int next = step < script.size() ? script[step++] : static_cast<int>(count);
  if (next < 0) {
    errno = -next;
    return -1;
  }
  auto length = std::min(static_cast<size_t>(next), count);
  taken.append(static_cast<const char*>(bytes), length);
  return static_cast<ssize_t>(length);
}

bool run(std::vector<int> steps, std::string_view bytes) {
  script = std::move(steps);
  step = 0;
  taken.clear();
  return platform::write_all(1, bytes, scripted_write);
}

TEST(WriteAll, RetriesInterruptedAndPartialWrites) {
  EXPECT_TRUE(run({3, -EINTR, 0, 2, -EINTR}, "abcdefgh"));
  EXPECT_EQ(taken, "abcdefgh");
}

TEST(WriteAll, StopsOnAnErrorAndKeepsErrno) {
  EXPECT_FALSE(run({2, -EIO}, "abcdefgh"));
  EXPECT_EQ(errno, EIO);
  EXPECT_EQ(taken, "ab");
}

TEST(WriteAll, NothingToWriteCallsNothing) {
  EXPECT_TRUE(run({-EIO}, ""));
  EXPECT_EQ(step, 0u);
}

TEST(ReadAt, ReadsUpToTheEndOfTheFile) {
  testing_support::ScratchDirectory directory;
  std::string path = (directory.path() / "F").string();
  int descriptor = platform::open_file(path, O_RDWR | O_CREAT, 0644);
  ASSERT_GE(descriptor, 0);
  const std::uint8_t bytes[] = {1, 2, 3, 4, 5};
  ASSERT_TRUE(platform::write_all_at(descriptor, bytes, sizeof bytes, 2));
  std::uint8_t read_back[8] = {};
  EXPECT_EQ(platform::read_at(descriptor, read_back, sizeof read_back, 3), 4);
  EXPECT_EQ(std::vector<std::uint8_t>(read_back, read_back + 4),
            (std::vector<std::uint8_t>{2, 3, 4, 5}));
  EXPECT_EQ(platform::read_at(descriptor, read_back, sizeof read_back, 100), 0);
  platform::close_descriptor(descriptor);
  EXPECT_EQ(descriptor, -1);
}

TEST(ReadAt, FailedCallsKeepErrno) {
  std::uint8_t byte = 0;
  EXPECT_EQ(platform::read_at(-1, &byte, 1, 0), -1);
  EXPECT_EQ(errno, EBADF);
  EXPECT_FALSE(platform::write_all_at(-1, &byte, 1, 0));
  EXPECT_EQ(errno, EBADF);
  EXPECT_LT(platform::open_file("no-such-directory/F", O_RDONLY, 0), 0);
  EXPECT_EQ(errno, ENOENT);
}

TEST(Children, WaitGivesTheExitStatusAndAFailedExecReturns) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::exec_program("no-such-directory/program", "program");
    _exit(errno == ENOENT ? 42 : 1);
  }
  int status = 0;
  ASSERT_TRUE(platform::wait_for_child(child, status));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
  EXPECT_FALSE(platform::wait_for_child(child, status));
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
