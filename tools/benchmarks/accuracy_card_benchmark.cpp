// Time of the whole accuracy card: reading the table of measured field strengths,
// charting every row's path with the model and checking each hour with a value, and
// writing the card. The goal is under 2 s for the table in tools/data/.
//   accuracy_card_benchmark [FILE]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tools/accuracy_card.hpp"

namespace {

constexpr double goal_seconds = 2;

// Seconds for one whole card of `file`; a negative value when it cannot be read.
double seconds_for_card(const std::string& file, std::size_t& card_length) {
  const auto start = std::chrono::steady_clock::now();
  std::ifstream table(file);
  std::string error = "cannot open it";
  std::optional<std::vector<tools::MeasuredRow>> rows;
  if (table) rows = tools::read_measured_rows(table, error);
  if (!rows) {
    std::fprintf(stderr, "accuracy_card_benchmark: cannot read %s (%s)\n", file.c_str(),
                 error.c_str());
    return -1;
  }
  card_length = tools::card_text(tools::make_card(*rows, tools::check_rows(*rows))).size();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : SUITE_MEASURED_DATA;
  constexpr int rounds = 10;
  double best = 1e300, worst = 0, total = 0;
  std::size_t card_length = 0;
  for (int round = 0; round < rounds; ++round) {
    const double seconds = seconds_for_card(file, card_length);
    if (seconds < 0) return 1;
    best = std::min(best, seconds);
    worst = std::max(worst, seconds);
    total += seconds;
  }
  std::printf(
      "whole accuracy card (%zu characters), %d rounds: mean %.3f s, best %.3f s, "
      "worst %.3f s\n",
      card_length, rounds, total / rounds, best, worst);
  std::printf("goal: under %.0f s: %s\n", goal_seconds, worst < goal_seconds ? "met" : "MISSED");
  return 0;
}
