// Runs the real propchart on the sample data in a pseudo-terminal of 80 x 25 cells of
// 12 x 23 pixels (as Debian's xterm has them) and prints, for each drawing of the chart
// (SUITE_CHART=braille, sixel, kitty):
//   - the time from ENTER to the complete chart on the terminal, for the first chart of a
//     run (which asks the terminal what it shows; the benchmark answers at once, as a
//     local terminal does) and for a second one, median of several runs,
//   - the bytes sent for the chart, and for one blink of "Esc".
// Frames are told apart by the backend's frame marks (SUITE_FRAME_TITLE=1).
//
//   chart_image_benchmark   (propchart and make_sample_data are taken from its own folder)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/benchmarks/propchart_in_pty.hpp"

namespace {

constexpr int runs = 9;
constexpr std::string_view device_attributes_query = "\x1B[c";
// A VT340-like answer with sixel (4); the kitty answer comes first where kitty is asked for.
constexpr std::string_view sixel_answer = "\x1B[?63;1;2;4;6c";
constexpr std::string_view kitty_answer = "\x1B_Gi=31;OK\x1B\\";

using benchmark::Child;
using benchmark::Clock;
using benchmark::frame_mark;

std::string read_until(const Child& child, const std::string& mark, std::string_view answer) {
  return benchmark::read_until(child, mark, {device_attributes_query, answer});
}

Child start_propchart(const std::filesystem::path& program, const std::filesystem::path& directory,
                      const char* drawing) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  size.ws_xpixel = 80 * 12;
  size.ws_ypixel = 25 * 23;
  return benchmark::start_propchart(program, directory, size, {{"SUITE_CHART", drawing}});
}

struct Figures {
  std::vector<double> first_ms, second_ms;
  std::size_t chart_bytes = 0, blink_bytes = 0;
};

double since_ms(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One run: the menu, ENTER (the chart), the blink, Esc, ENTER again.
bool run_once(const std::filesystem::path& bin, const std::string& scratch, const char* drawing,
              std::string_view answer, Figures& figures) {
  Child child = start_propchart(bin / "propchart", scratch, drawing);
  if (child.pid < 0) return false;
  int frame = 1;
  bool done = !read_until(child, frame_mark(frame), answer).empty();
  auto chart = [&](std::vector<double>& times) {
    auto pressed = Clock::now();
    done = done && write(child.terminal, "\r", 1) == 1;
    std::string shown = done ? read_until(child, frame_mark(++frame), answer) : "";
    times.push_back(since_ms(pressed));
    done = done && !shown.empty();
    return shown.size();
  };
  figures.chart_bytes = chart(figures.first_ms);
  std::string blink = done ? read_until(child, frame_mark(++frame), answer) : "";
  figures.blink_bytes = blink.size();
  done = done && !blink.empty() && write(child.terminal, "\x1B", 1) == 1;
  // The blink may still erase "Esc" before the menu comes.
  std::string menu;
  while (done && menu.find("PROPAGATION MENU") == std::string::npos) {
    menu = read_until(child, frame_mark(++frame), answer);
    done = !menu.empty();
  }
  chart(figures.second_ms);
  benchmark::stop(child);
  return done;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::string scratch = (std::filesystem::temp_directory_path() / "suite-bench-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr) return 1;
  std::string make_data = (bin / "make_sample_data").string() + " '" + scratch + "' >/dev/null";
  if (std::system(make_data.c_str()) != 0) return 1;

  struct Drawing {
    const char* name;
    std::string answer;
  };
  const Drawing drawings[] = {{"braille", std::string(sixel_answer)},
                              {"sixel", std::string(sixel_answer)},
                              {"kitty", std::string(kitty_answer) + std::string(sixel_answer)}};
  std::printf(
      "chart on 80 x 25 cells of 12 x 23 pixels, median of %d runs; the first chart of a run\n"
      "asks the terminal what it shows (sixel and kitty only)\n",
      runs);
  for (const Drawing& drawing : drawings) {
    Figures figures;
    for (int run = 0; run < runs; ++run) {
      if (!run_once(bin, scratch, drawing.name, drawing.answer, figures)) {
        std::fprintf(stderr, "chart_image_benchmark: the %s run failed\n", drawing.name);
        return 1;
      }
    }
    std::printf(
        "%-8s ENTER to chart: first %.2f ms, again %.2f ms; "
        "chart %zu bytes, Esc blink %zu bytes\n",
        drawing.name, median(figures.first_ms), median(figures.second_ms), figures.chart_bytes,
        figures.blink_bytes);
  }
  std::filesystem::remove_all(scratch);
  return 0;
}
