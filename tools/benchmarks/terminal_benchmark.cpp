// Runs the real propchart on the sample data in a pseudo-terminal of 80 x 25 and prints
// what the terminal backend costs:
//   - the time from start to the complete first screen (goal: under 20 ms), median and
//     slowest of several starts,
//   - the bytes sent for one highlight move "]" (goal: at most 300),
//   - the bytes of the full screen of the chart that Enter then draws,
//   - the CPU used while it waits at the menu for 2 s (goal: under 1 % of a core).
// Frames are told apart by the backend's frame marks (SUITE_FRAME_TITLE=1).
//
//   terminal_benchmark        (propchart and make_sample_data are taken from its own folder)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/benchmarks/propchart_in_pty.hpp"

namespace {

constexpr int starts = 9;

using benchmark::Child;
using benchmark::Clock;
using benchmark::frame_mark;
using benchmark::read_until;
using benchmark::stop;

Child start_propchart(const std::filesystem::path& program,
                      const std::filesystem::path& directory) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  return benchmark::start_propchart(program, directory, size, {});
}

// CPU time the process has used, from the scheduler's count in nanoseconds.
double cpu_seconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double nanoseconds = 0;
  schedstat >> nanoseconds;
  return nanoseconds / 1e9;
}

// Lets the program wait at its menu for `seconds`, taking whatever it writes meanwhile.
std::size_t idle(const Child& child, double seconds) {
  std::size_t written = 0;
  auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    pollfd ready{child.terminal, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count()) + 1) > 0) {
      char bytes[4096];
      ssize_t got = read(child.terminal, bytes, sizeof bytes);
      if (got > 0) written += static_cast<std::size_t>(got);
    }
  }
  return written;
}

int fail(const char* what) {
  std::fprintf(stderr, "terminal_benchmark: %s\n", what);
  return 1;
}

}  // namespace

int main() {
  std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::string scratch = (std::filesystem::temp_directory_path() / "suite-bench-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr) return fail("cannot make a scratch directory");
  std::string make_data = (bin / "make_sample_data").string() + " '" + scratch + "' >/dev/null";
  if (std::system(make_data.c_str()) != 0) return fail("make_sample_data failed");

  std::vector<double> first_screen_ms;
  std::string first;
  Child child;
  for (int start = 1; start <= starts; ++start) {
    auto started = Clock::now();
    child = start_propchart(bin / "propchart", scratch);
    if (child.pid < 0) return fail("forkpty failed");
    first = read_until(child, frame_mark(1));
    if (first.empty()) return fail("no first screen");
    first_screen_ms.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    if (start < starts) stop(child);
  }
  std::sort(first_screen_ms.begin(), first_screen_ms.end());

  double cpu_before = cpu_seconds(child.pid);
  std::size_t idle_bytes = idle(child, 2.0);
  double cpu_used = cpu_seconds(child.pid) - cpu_before;

  if (write(child.terminal, "]", 1) != 1) return fail("cannot type");
  std::string move = read_until(child, frame_mark(2));
  if (move.empty()) return fail("no frame after ]");
  std::size_t mark_bytes = frame_mark(2).size();

  if (write(child.terminal, "\r", 1) != 1) return fail("cannot type");
  std::string chart = read_until(child, frame_mark(3));
  if (chart.empty()) return fail("no chart after Enter");

  std::printf(
      "first screen:      %.2f ms median, %.2f ms slowest of %d starts (goal < 20 ms), %zu bytes\n",
      first_screen_ms[starts / 2], first_screen_ms.back(), starts, first.size());
  std::printf("highlight move ]:  %zu bytes (goal <= 300), %zu of them the frame mark\n",
              move.size(), mark_bytes);
  std::printf("chart after Enter:  %zu bytes, %zu of them the frame mark\n", chart.size(),
              frame_mark(3).size());
  std::printf("idle at the menu:  %.3f %% of a core over 2 s (goal < 1 %%), %zu bytes written\n",
              100.0 * cpu_used / 2.0, idle_bytes);

  stop(child);
  std::filesystem::remove_all(scratch);
  return 0;
}
