// Time of one whole chart computation: the plan of one path (its geometry and control
// points) and its 25 hourly predictions.

#include <chrono>
#include <cstdio>

#include "propagation/muf_model.hpp"
#include "propagation/regions.hpp"

namespace {

using propagation::region_position;
using propagation::SignedPosition;

// A store to a volatile must take place, so the compiler can't drop the predictions whose sum ends
// up here.
volatile float sink;

double nanoseconds_per_chart(const SignedPosition& transmitter, const SignedPosition& receiver,
                             float long_path, int charts) {
  // Both results of each hour go into this sum, which keeps the work of the loops alive up to the
  // store in sink.
  float sum = 0;
  auto start = std::chrono::steady_clock::now();
  for (int chart = 0; chart < charts; ++chart) {
    propagation::PathPlan plan =
        propagation::plan_path(100, transmitter, receiver, "06-15", long_path);
    // The plan is built once per chart and serves hours 0 to 24 inclusive, which makes the 25
    // predictions.
    for (int h = 0; h <= 24; ++h) {
      propagation::HourPrediction p = propagation::predict_hour(plan, static_cast<float>(h));
      sum += p.muf + p.lower_limit;
    }
  }
  auto end = std::chrono::steady_clock::now();
  // Stored after the end time is taken, so the store itself is not timed.
  sink = sum;
  return std::chrono::duration<double, std::nano>(end - start).count() / charts;
}

void report(const char* name, const SignedPosition& transmitter, const SignedPosition& receiver,
            float long_path) {
  // Untimed: this geometry only supplies the distance and hop count of the printed line.
  propagation::PathGeometry path =
      propagation::compute_path_geometry(transmitter, receiver, 100, long_path);
  nanoseconds_per_chart(transmitter, receiver, long_path, 1000);  // warm up
  // Starts above any real time, so the first round always replaces it.
  double best = 1e300, total = 0;
  constexpr int rounds = 5;
  for (int round = 0; round < rounds; ++round) {
    double ns = nanoseconds_per_chart(transmitter, receiver, long_path, 20000);
    total += ns;
    if (ns < best) best = ns;
  }
  std::printf("%-34s %5.0f km %2.0f hops: mean %8.0f ns per chart (best round %8.0f ns)\n", name,
              static_cast<double>(path.path_length), static_cast<double>(path.hop_count),
              total / rounds, best);
}

}  // namespace

int main() {
  report("Kansas-London, short path", region_position(3), region_position(16), 0);
  report("Kansas-London, long path", region_position(3), region_position(16), 1);

  // Tries every ordered pair of the 16 regions; on equal lengths the first pair found stays, as
  // only a longer path replaces it.
  int longest_from = 1, longest_to = 2;
  float longest = 0;
  for (int from = 1; from <= 16; ++from) {
    for (int to = 1; to <= 16; ++to) {
      if (from == to) continue;
      float length =
          propagation::compute_path_geometry(region_position(to), region_position(from), 100, 1)
              .path_length;
      if (length > longest) {
        longest = length;
        longest_from = from;
        longest_to = to;
      }
    }
  }
  char name[64];
  std::snprintf(name, sizeof name, "longest long path (regions %d-%d)", longest_from, longest_to);
  // Same order as in the search, "to" as transmitter and "from" as receiver, so the chart timed is
  // for the path that was found.
  report(name, region_position(longest_to), region_position(longest_from), 1);
}
