// Converts a generated broadcast schedule of 200,000 lines into SW_UPD.DBF, as sked2dbf
// does, and prints the time of the conversion (reading, converting and writing the file)
// and lines per second. Goal: well under 1 s.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sked2dbf/sked2dbf_program.hpp"
#include "tools/benchmarks/generated_schedule.hpp"

namespace {

// Odd, so that the sorted times have a single middle one: index 5 / 2 = 2, with two rounds on
// either side.
constexpr int rounds = 5;

}  // namespace

int main() {
  // The fixed seed hands the generator the same random sequence in every run, so times of
  // different runs can be compared.
  std::mt19937 random(15);
  // The process id keeps benchmarks that run at the same time out of each other's files.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sked2dbf-benchmark-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  sked2dbf::Options options;
  options.schedule = (folder / "sked.csv").string();
  options.output = (folder / "SW_UPD.DBF").string();
  // The temporary stream is closed at the end of this statement, so the whole schedule is written
  // out before the first round reads it.
  std::ofstream(options.schedule, std::ios::binary) << benchmark_schedule::make_schedule(random);

  std::vector<double> seconds;
  std::string summary;
  for (int round = 0; round < rounds; ++round) {
    std::ostringstream out, err;
    // The string streams are made before the clock starts and the status is looked at after it
    // stops, so neither counts towards the round.
    auto start = std::chrono::steady_clock::now();
    int status = sked2dbf::convert_to_update_file(options, {2026, 12, 30, 18, 40}, out, err);
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (status != 0) {
      std::fprintf(stderr, "conversion failed: %s", err.str().c_str());
      return 1;
    }
    summary = out.str();
  }
  std::sort(seconds.begin(), seconds.end());
  // Needs the sorted order, as do front() and back() below for the fastest and slowest round.
  double median = seconds[rounds / 2];
  std::printf("schedule of %d lines, %.1f MB; %s", benchmark_schedule::line_count,
              static_cast<double>(std::filesystem::file_size(options.schedule)) / 1e6,
              summary.substr(summary.find(": ") + 2).c_str());
  std::printf(
      "conversion: median %.3f s, fastest %.3f s, slowest %.3f s of %d (goal: well under 1 s)\n",
      median, seconds.front(), seconds.back(), rounds);
  std::printf("%.0f lines per second; SW_UPD.DBF of %.1f MB\n", benchmark_schedule::line_count / median,
              static_cast<double>(std::filesystem::file_size(options.output)) / 1e6);
  // Comes last because the sizes printed above are read from the files in this folder.
  std::filesystem::remove_all(folder);
  return 0;
}
