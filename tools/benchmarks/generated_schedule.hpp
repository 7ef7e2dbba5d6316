#pragma once
// The generated broadcast schedule of the benchmarks: 200,000 lines of eight stations in
// their countries, each broadcast on two to five frequencies in hours of the day.

#include <cstdio>
#include <iterator>
#include <random>
#include <string>

namespace benchmark_schedule {

constexpr int line_count = 200000;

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
inline std::string make_schedule(std::mt19937& random) {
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

}  // namespace benchmark_schedule
