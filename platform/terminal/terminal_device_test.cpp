#include "platform/terminal/terminal_device.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/terminal/ansi.hpp"

namespace {

TEST(SizeMessage, GivesTheRealSize) {
  EXPECT_EQ(platform::size_message({20, 60}), "Terminal is 60x20; this program needs 80x25.");
  EXPECT_EQ(platform::size_message({25, 79}), "Terminal is 79x25; this program needs 80x25.");
}

// Never reached: it only keeps the compiler from seeing an endless recursion.
volatile int overflow_limit = 1 << 30;

int overflow_stack(int depth) {
  volatile char frame[4096];
  frame[0] = static_cast<char>(depth);
  if (depth >= overflow_limit) return frame[0];
  return overflow_stack(depth + 1) + frame[0];
}

// What the terminal on `master` has received so far.
std::string output_of(int master) {
  std::string output;
  pollfd ready{master, POLLIN, 0};
  char bytes[4096];
  while (poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
    ssize_t got = read(master, bytes, sizeof bytes);
    if (got <= 0) break;
    output.append(bytes, static_cast<std::size_t>(got));
  }
  return output;
}

TEST(TerminalDevice, StackOverflowStillRestoresTheTerminal) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps its own stack for the crash signals";
#endif
  int master = -1, terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prctl(PR_SET_DUMPABLE, 0);  // no core file of the crash
    dup2(terminal, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    if (!platform::take_terminal()) _exit(2);
    _exit(overflow_stack(0) == 0 ? 3 : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  std::string output = output_of(master);
  std::size_t entered = output.find(platform::ansi::alternate_screen_enter);
  ASSERT_NE(entered, std::string::npos);
  EXPECT_NE(output.find(platform::ansi::restore, entered), std::string::npos);
  struct termios settings {};
  ASSERT_EQ(tcgetattr(terminal, &settings), 0);
  EXPECT_NE(settings.c_lflag & ICANON, 0u);
  EXPECT_NE(settings.c_lflag & ECHO, 0u);
  close(terminal);
  close(master);
}

}  // namespace
