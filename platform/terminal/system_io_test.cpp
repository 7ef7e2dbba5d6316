#include "platform/terminal/system_io.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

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

}  // namespace
