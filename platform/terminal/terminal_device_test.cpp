#include "platform/terminal/terminal_device.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "platform/system_io.hpp"
#include "platform/terminal/ansi.hpp"

namespace {

TEST(SizeMessage, NamesTheWayOut) {
  EXPECT_STREQ(platform::size_advice, "Make the window at least 80x25, or press Ctrl-C to leave.");
}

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

// The scheduler's state letter of a process ('R' running, 'S' sleeping, ...).
char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::size_t after_name = line.rfind(')');
  return after_name == std::string::npos || after_name + 2 >= line.size() ? '?'
                                                                          : line[after_name + 2];
}

// Waits up to `seconds` for the child to end; its wait status, or -1 when it has not.
int wait_for_end(pid_t child, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

// Standard output that takes nothing more (a stalled ssh, a terminal nobody reads): a
// pipe filled to the last byte. The program blocks writing to it; SIGTERM must still end
// it, with the terminal's settings restored: the handler never waits for the output.
TEST(TerminalDevice, SigtermEndsAProgramWhoseOutputIsBlocked) {
  int master = -1, terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  int filler = open(("/proc/self/fd/" + std::to_string(output[1])).c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(filler, 0);
  while (write(filler, "x", 1) == 1) continue;
  ASSERT_EQ(errno, EAGAIN);
  close(filler);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(terminal, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    // Blocks writing the sequence that enters the program's screen.
    platform::take_terminal();
    _exit(2);
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (process_state(child) != 'S' && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  ASSERT_EQ(process_state(child), 'S');
  kill(child, SIGTERM);
  int status = wait_for_end(child, 5);
  if (status == -1) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    FAIL() << "SIGTERM did not end a program blocked on its output";
  }
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  struct termios settings {};
  ASSERT_EQ(tcgetattr(terminal, &settings), 0);
  EXPECT_NE(settings.c_lflag & ICANON, 0u);
  EXPECT_NE(settings.c_lflag & ECHO, 0u);
  close(output[0]);
  close(output[1]);
  close(terminal);
  close(master);
}

// nohup and background jobs start a program with SIGHUP or SIGINT ignored: that stays so,
// and the other signals still restore the terminal.
TEST(TerminalDevice, ASignalInheritedAsIgnoredStaysIgnored) {
  int master = -1, terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(terminal, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    signal(SIGHUP, SIG_IGN);
    signal(SIGINT, SIG_IGN);
    if (!platform::take_terminal()) _exit(2);
    platform::ignore_interrupts(true);
    platform::ignore_interrupts(false);
    struct sigaction hangup {
    }, interrupt{}, quit{};
    sigaction(SIGHUP, nullptr, &hangup);
    sigaction(SIGINT, nullptr, &interrupt);
    sigaction(SIGQUIT, nullptr, &quit);
    if (hangup.sa_handler != SIG_IGN || interrupt.sa_handler != SIG_IGN) _exit(3);
    if (quit.sa_handler == SIG_IGN || quit.sa_handler == SIG_DFL) _exit(4);
    raise(SIGHUP);
    raise(SIGINT);
    raise(SIGQUIT);
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGQUIT);
  std::string output = output_of(master);
  EXPECT_NE(output.find(platform::ansi::restore), std::string::npos);
  close(terminal);
  close(master);
}

}  // namespace
