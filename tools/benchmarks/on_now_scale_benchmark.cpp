// WV's on-now listing over a SWDB.DAT of 1,050,000 records (127 MB), against the floor of
// reading the file and nothing else: the median time of each, their ratio, and the peak
// memory of a listing in a child process beside that of a child that lists nothing. The
// records are hourly segments at every hour of the day, so about one in 24 is on the air.
// Goals: the listing within 4 times the reading; its memory that of the broadcasts on the
// air, not of the database.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/broadcast_record.hpp"
#include "platform/disk.hpp"
#include "wv/on_now_list.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int record_count = 1050000;
constexpr int rounds = 9;
const platform::UtcTime now{2026, 12, 30, 18, 40};
const char* const days[] = {"DAILY  ", "DAILY  ", "Mo-Fr  ", "Sa,Su  ", "1245   ", "irr    "};

void write_database(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  std::mt19937 random(24);
  char text[32];
  for (int k = 0; k < record_count; ++k) {
    common::StoredBroadcast record = common::blank_broadcast();
    unsigned khz = 3000 + static_cast<unsigned>(random() % 24000);
    std::snprintf(text, sizeof text, "%02u.%03u00", khz / 1000, khz % 1000);
    common::write_field(record, common::broadcast_field::freq_mhz, text);
    std::snprintf(text, sizeof text, "Station %06d ,HOL", k);
    common::write_field(record, common::broadcast_field::title, text);
    int hour = static_cast<int>(random() % 24);
    std::snprintf(text, sizeof text, "%02d00%02d00", hour, (hour + 1) % 24);
    common::write_field(record, common::broadcast_field::start_time, std::string_view(text, 4));
    common::write_field(record, common::broadcast_field::end_time, std::string_view(text + 4, 4));
    common::write_field(record, common::broadcast_field::days, days[random() % std::size(days)]);
    common::write_field(record, common::broadcast_field::notes, "Flevoland");
    common::write_field(record, common::broadcast_field::status, "A");
    out.write(reinterpret_cast<const char*>(record.data()), record.size());
  }
}

// Reads the whole file in pieces of 1 MiB and does nothing with it.
double milliseconds_to_read(const fs::path& path) {
  auto start = Clock::now();
  int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::vector<char> piece(1 << 20);
  std::size_t total = 0;
  for (ssize_t got; (got = read(descriptor, piece.data(), piece.size())) > 0;) {
    total += static_cast<std::size_t>(got);
  }
  close(descriptor);
  if (total != static_cast<std::size_t>(record_count) * common::broadcast_record_length) return -1;
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The peak resident size of a child that lists (or does nothing), in KB.
long child_peak_kb(platform::Disk* disk) {
  pid_t child = fork();
  if (child == 0) {
    std::size_t on_air = disk != nullptr ? wv::list_on_now(*disk, now).on_air.size() : 0;
    _exit(disk != nullptr && on_air == 0 ? 1 : 0);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

}  // namespace

int main() {
  fs::path directory = fs::temp_directory_path() / ("on-now-scale-" + std::to_string(getpid()));
  fs::create_directories(directory);
  write_database(directory / "SWDB.DAT");
  platform::Disk disk(directory);
  long empty_kb = child_peak_kb(nullptr);
  long listing_kb = child_peak_kb(&disk);

  std::vector<double> reading, listing;
  wv::OnNowList list;
  for (int round = 0; round < rounds; ++round) {
    reading.push_back(milliseconds_to_read(directory / "SWDB.DAT"));
    auto start = Clock::now();
    list = wv::list_on_now(disk, now);
    listing.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  double read_ms = median(reading), list_ms = median(listing);
  std::printf("SWDB.DAT of %zu records (%.0f MB), %zu on the air at 18:40 UTC\n",
              list.database_records,
              static_cast<double>(fs::file_size(directory / "SWDB.DAT")) / 1e6, list.on_air.size());
  std::printf("reading the file: median %.1f ms; listing: median %.1f ms of %d\n", read_ms, list_ms,
              rounds);
  std::printf("ratio %.2f (goal: at most 4)\n", list_ms / read_ms);
  std::printf("listing's peak memory: %.1f MB, %.1f MB above a child that lists nothing\n",
              static_cast<double>(listing_kb) / 1024,
              static_cast<double>(listing_kb - empty_kb) / 1024);
  fs::remove_all(directory);
  return listing_kb < 0 || read_ms < 0 ? 1 : 0;
}
