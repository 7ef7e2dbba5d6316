// The memory of sked2dbf for a schedule of 1,000,000 lines (about 60 MB), which it reads a
// piece at a time: each conversion runs in a child process, whose peak resident size the
// benchmark prints beside that of a child that converts nothing. Two schedules: lines of
// all different broadcasts (every line, or every few lines, a record of its own: memory
// grows with the records that merging must hold open), and a schedule of 10,000 lines
// given 100 times over (the records stay those of 10,000 lines: memory stays flat).
// Goal: the second stays within a few MB of the empty child, and the first costs the
// records it writes, not the text it reads.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "sked2dbf/sked2dbf_program.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int line_count = 1000000;
constexpr int repeated_block = 10000;

const char* const stations[] = {"Radio Lage Landen",   "Stimme vom Rhein", "China Ocean Radio",
                                "Voice of the Plains", "Radio Sakura",     "Helvetia Weltradio"};
const char* const countries[] = {"HOL", "D", "CHN", "USA", "J", "SUI"};
const char* const languages[] = {"E", "G", "S", "F", "M", "J", "A", "R", "D,E", "BE"};
const char* const targets[] = {"Eu", "NAm", "Af", "ME", "FE", "SEA", "SAm", "Pac"};
const char* const sites[] = {"Flevoland", "Kashi", "Greenville", "Sottens", ""};
const char* const days[] = {"", "", "", "Mo-Fr", "Sa,Su", "1245", "irr"};

// A broadcast line of the random generator; each broadcast gets two to five frequencies.
std::string broadcast_line(std::mt19937& random, int& left_of_broadcast, std::string& shared) {
  auto pick = [&random](auto& table) { return table[random() % std::size(table)]; };
  if (left_of_broadcast == 0) {
    std::size_t station = random() % std::size(stations);
    int start = static_cast<int>(random() % 24), length = 1 + static_cast<int>(random() % 3);
    char text[160];
    std::snprintf(text, sizeof text, "%02d%02d-%02d00;%s;%s;%s %u;%s;%s;%s;1;;\r\n", start,
                  static_cast<int>(random() % 4) * 15, (start + length) % 24, pick(days),
                  countries[station], stations[station], static_cast<unsigned>(random() % 1000),
                  pick(languages), pick(targets), pick(sites));
    shared = text;
    left_of_broadcast = 2 + static_cast<int>(random() % 4);
  }
  --left_of_broadcast;
  return std::to_string(3000 + random() % 24000) + ";" + shared;
}

void write_schedule(const fs::path& path, bool repeated) {
  std::ofstream out(path, std::ios::binary);
  out << "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n";
  std::mt19937 random(24);
  int left = 0;
  std::string shared;
  for (int line = 0; line < line_count; ++line) {
    if (repeated && line % repeated_block == 0) {
      random.seed(24);
      left = 0;
    }
    out << broadcast_line(random, left, shared);
  }
}

struct ChildRun {
  long peak_kb = 0;
  double seconds = 0;
  std::string summary;
};

// Runs the conversion (or nothing) in a child and measures it.
ChildRun run_in_child(const sked2dbf::Options* options) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    int status = 0;
    if (options != nullptr) {
      std::ostringstream out, err;
      status = sked2dbf::convert_to_update_file(*options, {2026, 12, 30, 18, 40}, out, err);
      std::string said = out.str() + err.str();
      if (write(pipe_ends[1], said.data(), said.size()) < 0) status = 1;
    }
    _exit(status);
  }
  close(pipe_ends[1]);
  ChildRun run;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    run.summary.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peak_kb = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.peak_kb = -1;
  return run;
}

}  // namespace

int main() {
  fs::path folder = fs::temp_directory_path() / ("sked2dbf-memory-" + std::to_string(getpid()));
  fs::create_directories(folder);
  long empty_kb = run_in_child(nullptr).peak_kb;
  std::printf("child that converts nothing: peak %.1f MB\n", static_cast<double>(empty_kb) / 1024);
  int failures = 0;
  for (bool repeated : {false, true}) {
    sked2dbf::Options options;
    options.schedule = (folder / "sked.csv").string();
    options.output = (folder / "SW_UPD.DBF").string();
    write_schedule(options.schedule, repeated);
    ChildRun run = run_in_child(&options);
    if (run.peak_kb < 0) {
      std::fprintf(stderr, "conversion failed: %s", run.summary.c_str());
      ++failures;
      continue;
    }
    double extra_mb = static_cast<double>(run.peak_kb - empty_kb) / 1024;
    std::printf("%s: %d lines, %.1f MB; %s", repeated ? "10,000 lines 100 times" : "all different",
                line_count, static_cast<double>(fs::file_size(options.schedule)) / 1e6,
                run.summary.substr(run.summary.find(": ") + 2).c_str());
    std::printf("  peak %.1f MB, %.1f MB above the empty child (%.1f bytes a line), %.2f s\n",
                static_cast<double>(run.peak_kb) / 1024, extra_mb, extra_mb * 1048576 / line_count,
                run.seconds);
  }
  fs::remove_all(folder);
  return failures == 0 ? 0 : 1;
}
