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

namespace {

constexpr int line_count = 200000;
constexpr int rounds = 5;

const char* const stations[] = {
    "Radio Lage Landen",   "Stimme vom Rhein", "Radio \xD6stersj\xF6",  "China Ocean Radio",
    "Voice of the Plains", "Radio Sakura",     "Radio Exterior Latina", "Helvetia Weltradio"};
const char* const countries[] = {"HOL", "D", "S", "CHN", "USA", "J", "E", "SUI"};
const char* const languages[] = {"E", "G", "S", "F", "M", "J", "A", "R", "D,E", "BE"};
const char* const targets[] = {"Eu", "NAm", "Af", "ME", "FE", "SEA", "SAm", "Pac"};
const char* const sites[] = {"Flevoland", "J\xFClich", "H\xF6rby", "Kashi", "Greenville", ""};
const char* const days[] = {"", "", "", "Mo-Fr", "Sa,Su", "1245", "irr"};

// Each broadcast on two to five frequencies, in hours of the day; the sorted frequencies
// and mixed lines of a real schedule do not matter to the conversion's cost.
std::string make_schedule(std::mt19937& random) {
  std::string text = "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n";
  char line[160];
  for (int written = 0; written < line_count;) {
    auto pick = [&random](auto& table) { return table[random() % std::size(table)]; };
    std::size_t station = random() % std::size(stations);
    int start = static_cast<int>(random() % 24), length = 1 + static_cast<int>(random() % 3);
    const char* language = pick(languages);
    const char* target = pick(targets);
    const char* site = pick(sites);
    const char* day = pick(days);
    int frequencies = 2 + static_cast<int>(random() % 4);
    for (int i = 0; i < frequencies && written < line_count; ++i, ++written) {
      int khz = 3000 + static_cast<int>(random() % 24000);
      std::snprintf(line, sizeof line, "%d;%02d00-%02d00;%s;%s;%s;%s;%s;%s;1;;\r\n", khz, start,
                    (start + length) % 24, day, countries[station], stations[station], language,
                    target, site);
      text += line;
    }
  }
  return text;
}

}  // namespace

int main() {
  std::mt19937 random(15);
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sked2dbf-benchmark-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  sked2dbf::Options options;
  options.schedule = (folder / "sked.csv").string();
  options.output = (folder / "SW_UPD.DBF").string();
  std::ofstream(options.schedule, std::ios::binary) << make_schedule(random);

  std::vector<double> seconds;
  std::string summary;
  for (int round = 0; round < rounds; ++round) {
    std::ostringstream out, err;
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
  double median = seconds[rounds / 2];
  std::printf("schedule of %d lines, %.1f MB; %s", line_count,
              static_cast<double>(std::filesystem::file_size(options.schedule)) / 1e6,
              summary.substr(summary.find(": ") + 2).c_str());
  std::printf(
      "conversion: median %.3f s, fastest %.3f s, slowest %.3f s of %d (goal: well under 1 s)\n",
      median, seconds.front(), seconds.back(), rounds);
  std::printf("%.0f lines per second; SW_UPD.DBF of %.1f MB\n", line_count / median,
              static_cast<double>(std::filesystem::file_size(options.output)) / 1e6);
  std::filesystem::remove_all(folder);
  return 0;
}
