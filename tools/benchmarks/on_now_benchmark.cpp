// Lists WV's on-now screen for the database that dbimport makes of the benchmarks'
// generated schedule of 200,000 lines (through sked2dbf, as a listener would), once
// without and once with the path column, in the same run, and prints both times and their
// ratio. Goals: the listing with the path column under 50 ms, at most 1.5 times the
// listing without it. The path column predicts each distinct transmitter once.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/config_record.hpp"
#include "dbimport/dbimport_program.hpp"
#include "platform/virtual/virtual_console.hpp"
#include "platform/virtual/virtual_programs.hpp"
#include "sked2dbf/sked2dbf_program.hpp"
#include "tools/benchmarks/generated_schedule.hpp"
#include "wv/on_now_list.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int rounds = 15;
const platform::UtcTime now{2026, 12, 30, 18, 40};

void write_config(const fs::path& directory) {
  common::ConfigRecord config = common::decode_config({});
  config.set_kind = 1;
  config.tune_prefix = "@@TUNE6<F1=";
  config.receiver_latitude = " 39\xF8 06' N";
  config.receiver_longitude = "094\xF8 38' W";
  auto bytes = common::encode_config(config);
  std::ofstream(directory / "COM.DAT", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The schedule through sked2dbf and dbimport's S import into SWDB.DAT.
bool make_database(const fs::path& directory) {
  std::mt19937 random(15);
  std::ofstream(directory / "sked.csv", std::ios::binary)
      << benchmark_schedule::make_schedule(random);
  sked2dbf::Options options;
  options.schedule = (directory / "sked.csv").string();
  options.output = (directory / "SW_UPD.DBF").string();
  std::ostringstream out, err;
  if (sked2dbf::convert_to_update_file(options, now, out, err) != 0) {
    std::fprintf(stderr, "sked2dbf failed: %s", err.str().c_str());
    return false;
  }
  write_config(directory);
  platform::VirtualConsole console({"Y", "S"});
  platform::Disk disk(directory);
  platform::VirtualPrograms programs(console);
  platform::Machine machine{console, disk, programs};
  dbimport::run_dbimport(machine);
  return true;
}

template <typename Work>
double milliseconds_of(Work work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  fs::path directory = fs::temp_directory_path() / ("on-now-benchmark-" + std::to_string(getpid()));
  fs::create_directories(directory);
  if (!make_database(directory)) return 1;
  platform::Disk disk(directory);
  wv::PathSettings settings;
  settings.sunspot_number = 104.96f;
  settings.chart_date = "12-30";
  settings.receiver = propagation::parse_position(" 39\xF8 06' N", "094\xF8 38' W");
  settings.utc_hour = static_cast<float>(now.hour);

  std::vector<double> plain, with_paths;
  wv::OnNowList list;
  std::size_t open = 0;
  for (int round = 0; round < rounds; ++round) {
    plain.push_back(milliseconds_of([&] { list = wv::list_on_now(disk, now); }));
    with_paths.push_back(milliseconds_of([&] {
      list = wv::list_on_now(disk, now);
      wv::predict_paths(list, settings);
      open = wv::shown_rows(list, true).size();
    }));
  }
  double without = median(plain), with = median(with_paths);
  std::printf("SWDB.DAT of %zu records, %zu on the air at 18:40 UTC, %zu of them open\n",
              list.database_records, list.on_air.size(), open);
  std::printf("listing without the path column: median %.1f ms of %d\n", without, rounds);
  std::printf("listing with the path column:    median %.1f ms of %d (goal: under 50 ms)\n", with,
              rounds);
  std::printf("ratio %.2f (goal: at most 1.5)\n", with / without);
  fs::remove_all(directory);
  return 0;
}
