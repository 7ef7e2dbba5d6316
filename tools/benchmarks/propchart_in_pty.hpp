#pragma once
// What the terminal benchmarks share: the real propchart started in a pseudo-terminal,
// its output read up to a frame mark of the backend (SUITE_FRAME_TITLE=1), and the
// terminal's answers to its queries given when they are asked for.

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace benchmark {

using Clock = std::chrono::steady_clock;

struct Child {
  pid_t pid = -1;
  int terminal = -1;  // the master side of the pseudo-terminal
};

inline std::string frame_mark(int frame) {
  return "\x1B]2;frame " + std::to_string(frame) + "\x07";
}

// The answer a terminal gives once the program's output holds the query.
struct TerminalAnswer {
  std::string_view query;
  std::string_view answer;
};

// Reads the program's output until `mark` has come, answering on the way; returns all of
// it ("" on a timeout).
inline std::string read_until(const Child& child, const std::string& mark,
                              TerminalAnswer answer = {}) {
  std::string output;
  bool answered = answer.query.empty();
  auto deadline = Clock::now() + std::chrono::seconds(5);
  while (output.find(mark) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return "";
    pollfd ready{child.terminal, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char bytes[65536];
    ssize_t got = read(child.terminal, bytes, sizeof bytes);
    if (got <= 0) return "";
    output.append(bytes, static_cast<std::size_t>(got));
    if (!answered && output.find(answer.query) != std::string::npos) {
      answered = write(child.terminal, answer.answer.data(), answer.answer.size()) ==
                 static_cast<ssize_t>(answer.answer.size());
    }
  }
  return output;
}

// Starts propchart in `directory` on a pseudo-terminal of `size`, with TERM=xterm, frame
// marks on and the variables of `environment` set.
inline Child start_propchart(const std::filesystem::path& program,
                             const std::filesystem::path& directory, winsize size,
                             const std::vector<std::pair<const char*, const char*>>& environment) {
  Child child;
  child.pid = forkpty(&child.terminal, nullptr, nullptr, &size);
  if (child.pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    setenv("SUITE_FRAME_TITLE", "1", 1);
    setenv("TERM", "xterm", 1);
    for (const auto& [name, value] : environment) setenv(name, value, 1);
    execl(program.c_str(), "propchart", static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

inline void stop(Child& child) {
  kill(child.pid, SIGTERM);
  waitpid(child.pid, nullptr, 0);
  close(child.terminal);
}

}  // namespace benchmark
