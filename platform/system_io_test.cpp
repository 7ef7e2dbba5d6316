/*
 * Checks the wrappers of platform/system_io.hpp, first against fakes and then against the kernel.
 * A ReplacedSystemCall puts a fake into the system_calls() table and puts the real call back when
 * its scope ends, so no fake outlives its test. The fakes capture nothing and keep their state in
 * the variables here: scripted_write follows script, interrupted_then counts in calls. A test that
 * uses them must set that state before it calls a wrapper.
 */
#include "platform/system_io.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/system_calls.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using platform::ReplacedSystemCall;
using platform::system_calls;

// A simulated write: each call does the next step of the script (a count of bytes taken,
// or -errno), and what it took is collected.
std::vector<int> script;
std::size_t step;
std::string taken;

ssize_t scripted_write(int, const void* bytes, size_t count) {
  // Once the script is used up, a call takes all it is offered, so a script holds only the awkward
  // calls and a retrying loop still ends.
  int next = step < script.size() ? script[step++] : static_cast<int>(count);
  if (next < 0) {
    errno = -next;
    return -1;
  }
  auto length = std::min(static_cast<size_t>(next), count);
  taken.append(static_cast<const char*>(bytes), length);
  return static_cast<ssize_t>(length);
}

// Starts the script afresh and runs write_all with the fake in place of write, so nothing reaches
// descriptor 1. What was taken, the step reached and errno stay for the caller to look at.
bool run(std::vector<int> steps, std::string_view bytes) {
  script = std::move(steps);
  step = 0;
  taken.clear();
  ReplacedSystemCall write(system_calls().write, scripted_write);
  return platform::write_all(1, bytes);
}

TEST(WriteAll, RetriesInterruptedAndPartialWrites) {
  // The calls take abc, are interrupted, take nothing, take de and are interrupted again; the
  // sixth, past the script, takes fgh. A write of 0 bytes is thus continued, not counted as a
  // failure.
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

// A call that is interrupted the first `interruptions` times, then gives `result`.
int calls;
int interruptions;
// Counts the attempt before deciding: with interruptions at 2, calls 1 and 2 fail with EINTR and
// call 3 gives the result.
int interrupted_then(int result) {
  if (++calls <= interruptions) {
    errno = EINTR;
    return -1;
  }
  return result;
}

struct RetryCase {
  const char* call;
  bool retried;
  // Replaces the call by interrupted_then and calls its wrapper; true when the wrapper
  // reported success.
  bool (*run)();
};

// Each fake result is one its wrapper counts as complete (1 byte where 1 was asked for), so the
// number of calls shows retries alone, not the continuing after a partial transfer.
const RetryCase retry_cases[] = {
    {"open", true,
     [] {
       ReplacedSystemCall r(system_calls().open,
                            [](const char*, int, mode_t) { return interrupted_then(7); });
       return platform::open_file("F", O_RDONLY, 0) == 7;
     }},
    {"read", true,
     [] {
       ReplacedSystemCall r(system_calls().read,
                            [](int, void*, size_t) -> ssize_t { return interrupted_then(1); });
       char byte = 0;
       return platform::read_some(3, &byte, 1) == 1;
     }},
    {"pread", true,
     [] {
       ReplacedSystemCall r(system_calls().pread, [](int, void*, size_t, off_t) -> ssize_t {
         return interrupted_then(1);
       });
       std::uint8_t byte = 0;
       return platform::read_at(3, &byte, 1, 0) == 1;
     }},
    {"pwrite", true,
     [] {
       ReplacedSystemCall r(system_calls().pwrite, [](int, const void*, size_t, off_t) -> ssize_t {
         return interrupted_then(1);
       });
       std::uint8_t byte = 0;
       return platform::write_all_at(3, &byte, 1, 0);
     }},
    {"fsync", true,
     [] {
       ReplacedSystemCall r(system_calls().fsync, [](int) { return interrupted_then(0); });
       return platform::sync_file(3);
     }},
    {"ftruncate", true,
     [] {
       ReplacedSystemCall r(system_calls().ftruncate,
                            [](int, off_t) { return interrupted_then(0); });
       return platform::truncate_file(3, 0);
     }},
    {"flock", true,
     [] {
       ReplacedSystemCall r(system_calls().flock, [](int, int) { return interrupted_then(0); });
       return platform::lock_file(3, 0) == 0;
     }},
    {"fchmod", true,
     [] {
       ReplacedSystemCall r(system_calls().fchmod, [](int, mode_t) { return interrupted_then(0); });
       return platform::change_mode(3, 0644);
     }},
    {"tcsetattr", true,
     [] {
       ReplacedSystemCall r(system_calls().tcsetattr,
                            [](int, int, const termios*) { return interrupted_then(0); });
       return platform::set_terminal_settings(3, termios{});
     }},
    {"waitpid", true,
     [] {
       ReplacedSystemCall r(system_calls().waitpid,
                            [](pid_t, int*, int) -> pid_t { return interrupted_then(9); });
       int status = 0;
       return platform::wait_for_child(9, status);
     }},
    // poll is left to its caller, who looks again; close is never retried.
    {"poll", false,
     [] {
       ReplacedSystemCall r(system_calls().poll,
                            [](pollfd*, nfds_t, int) { return interrupted_then(1); });
       return platform::poll_descriptors(nullptr, 0, 0) == 1;
     }},
    {"close", false,
     [] {
       ReplacedSystemCall r(system_calls().close, [](int) { return interrupted_then(0); });
       int descriptor = 3;
       platform::close_descriptor(descriptor);
       return descriptor == -1;
     }},
};

TEST(SystemIo, InterruptedCallsAreRetriedInOnePlaceExceptPollAndClose) {
  for (const RetryCase& each : retry_cases) {
    calls = 0;
    interruptions = 2;
    bool worked = each.run();
    // Two interruptions and the success make 3 calls; a wrapper that does not retry stops at its
    // first.
    EXPECT_EQ(calls, each.retried ? 3 : 1) << each.call;
    // close counts as a success without a retry, because its descriptor becomes -1 even on EINTR;
    // poll hands the failure back.
    EXPECT_EQ(worked, each.retried || std::string_view(each.call) == "close") << each.call;
  }
}

TEST(SystemIo, ACallThatFailsOtherwiseIsNotRetriedAndKeepsErrno) {
  calls = 0;
  // Fails at every call, so a wrapper that retried on EIO would never return.
  ReplacedSystemCall r(system_calls().fsync, [](int) {
    ++calls;
    errno = EIO;
    return -1;
  });
  EXPECT_FALSE(platform::sync_file(3));
  EXPECT_EQ(errno, EIO);
  EXPECT_EQ(calls, 1);
}

TEST(SystemIo, AReplacedCallIsPutBackAtTheEndOfItsScope) {
  auto real = system_calls().fsync;
  {
    ReplacedSystemCall r(system_calls().fsync, [](int) { return 0; });
    EXPECT_NE(system_calls().fsync, real);
    // -1 is never an open descriptor, so success here can only come from the fake; the same call
    // below fails with EBADF once the real fsync is back.
    EXPECT_TRUE(platform::sync_file(-1));
  }
  EXPECT_EQ(system_calls().fsync, real);
  EXPECT_FALSE(platform::sync_file(-1));
  EXPECT_EQ(errno, EBADF);
}

TEST(ReadAt, ReadsUpToTheEndOfTheFile) {
  testing_support::ScratchDirectory directory;
  std::string path = (directory.path() / "F").string();
  int descriptor = platform::open_file(path, O_RDWR | O_CREAT, 0644);
  ASSERT_GE(descriptor, 0);
  const std::uint8_t bytes[] = {1, 2, 3, 4, 5};
  // Leaves a file of 7 bytes: two zeros, then 1 to 5. Asking for 8 bytes from offset 3 therefore
  // gives the 4 bytes 2 to 5 and stops at the end.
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
    // Reached only when the exec has returned; 42 tells the parent that errno was ENOENT. _exit
    // skips the exit handlers and stdio buffers that the child copied from the parent.
    _exit(errno == ENOENT ? 42 : 1);
  }
  int status = 0;
  ASSERT_TRUE(platform::wait_for_child(child, status));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
  // The first wait has already reaped the child, so a second finds none.
  EXPECT_FALSE(platform::wait_for_child(child, status));
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
