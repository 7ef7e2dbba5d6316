// Imports a generated SW_UPD.DBF and WV_UPD.DBF of 100,000 records each on the virtual
// machine and prints records read per second, broadcast records written per second and
// the peak memory of the process. Goal: each import under 1 s, peak memory under 50 MB.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/dbf_writer.hpp"
#include "dbimport/sw_update_conversion.hpp"
#include "dbimport/wv_update_conversion.hpp"
#include "platform/virtual/virtual_console.hpp"
#include "platform/virtual/virtual_programs.hpp"

namespace {

constexpr int record_count = 100000;
constexpr std::string_view tune_prefix = "@@TUNE6<F1=";

const char* const stations[] = {"RADIO NEDERLAND", "DEUTSCHE WELLE",   "RADIO AUSTRALIA",
                                "RADIO JAPAN",     "SWISS RADIO INTL", "RADIO HAVANA CUBA",
                                "CHANNEL AFRICA",  "RADIO PRAGUE"};
const char* const countries[] = {"NETHERLANDS", "GERMANY", "AUSTRALIA",    "JAPAN",
                                 "SWITZERLAND", "CUBA",    "SOUTH AFRICA", "CZECH REP"};
const char* const languages[] = {"ENGLISH", "GERMAN", "SPANISH", "FRENCH", "JAPANESE"};
const char* const days[] = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                            "FRIDAY", "SATURDAY", "SUNDAY"};

std::string two_digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// 1 to 3 frequencies, broadcasts of 30 minutes to 2 hours: about 3.5 broadcast records
// per update record.
void write_sw_file(const std::filesystem::path& path, std::mt19937& random) {
  const dbf::Layout& layout = dbf::sw_update_layout();
  std::ofstream out(path, std::ios::binary);
  dbf::write_header(out, layout, record_count, dbf::Date{});
  for (int i = 0; i < record_count; ++i) {
    dbf::Row row;
    int start_hour = static_cast<int>(random() % 24);
    int start_minutes = random() % 2 == 0 ? 0 : 30;
    int minutes = 30 * (1 + static_cast<int>(random() % 4));
    int end = (start_hour * 60 + start_minutes + minutes) % (24 * 60);
    dbf::set_value(layout, row, "COUNTRY", countries[random() % 8]);
    dbf::set_value(layout, row, "STATION", stations[random() % 8]);
    dbf::set_value(layout, row, "START", two_digits(start_hour) + two_digits(start_minutes));
    dbf::set_value(layout, row, "STOP", two_digits(end / 60) + two_digits(end % 60));
    dbf::set_value(layout, row, "LANGUAGE", languages[random() % 5]);
    int frequencies = 1 + static_cast<int>(random() % 3);
    for (int f = 1; f <= frequencies; ++f) {
      dbf::set_value(layout, row, "FREQ" + std::to_string(f),
                     std::to_string(10000 + static_cast<int>(random() % 12000)));
      dbf::set_value(layout, row, "MODE" + std::to_string(f), std::string(1, "AUL"[random() % 3]));
    }
    dbf::set_value(layout, row, "DETAILS", "EUROPE    SITE " + std::to_string(i % 97));
    dbf::set_value(layout, row, "REMARKS", "NEWS, MUSIC AND FEATURES");
    dbf::set_value(layout, row, "DAYS", "  DAILY");
    dbf::write_record(out, layout, row);
  }
  dbf::write_end(out);
}

// One in twenty records repeats an earlier one.
void write_wv_file(const std::filesystem::path& path, std::mt19937& random) {
  const dbf::Layout& layout = dbf::wv_update_layout();
  std::ofstream out(path, std::ios::binary);
  dbf::write_header(out, layout, record_count, dbf::Date{});
  for (int i = 0; i < record_count; ++i) {
    int n = random() % 20 == 0 ? static_cast<int>(random() % (i + 1)) : i;
    dbf::Row row;
    dbf::set_value(layout, row, "NOTES", languages[n % 5]);
    dbf::set_value(layout, row, "STATION", stations[n % 8]);
    dbf::set_value(layout, row, "TIME", two_digits(n % 24) + two_digits((n / 24) % 60));
    dbf::set_value(layout, row, "DETAILS", "EUROPE    SITE " + std::to_string(n % 1000));
    dbf::set_value(layout, row, "DAY", days[(n / 1440) % 7]);
    dbf::set_value(layout, row, "FREQUENCY",
                   std::to_string(3 + n % 19) + "." + std::to_string(100 + n % 900));
    dbf::write_record(out, layout, row);
  }
  dbf::write_end(out);
}

std::int64_t records_written(const std::filesystem::path& directory) {
  return static_cast<std::int64_t>(std::filesystem::file_size(directory / "SWDB.DAT")) /
         common::broadcast_record_length;
}

void report(const char* name, double seconds, std::int64_t written) {
  std::printf("%-10s %7.3f s  %10.0f records read/s  %10.0f records written/s  (%lld written)\n",
              name, seconds, record_count / seconds, static_cast<double>(written) / seconds,
              static_cast<long long>(written));
}

template <typename Import>
double timed(Import import) {
  auto start = std::chrono::steady_clock::now();
  import();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dbimport-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  std::filesystem::path directory = pattern;
  std::mt19937 random(1996);
  write_sw_file(directory / "SW_UPD.DBF", random);
  write_wv_file(directory / "WV_UPD.DBF", random);

  common::ConfigRecord config = common::decode_config({});
  config.set_kind = 1;
  config.tune_prefix = std::string(tune_prefix);
  auto config_bytes = common::encode_config(config);
  std::ofstream(directory / "COM.DAT", std::ios::binary)
      .write(reinterpret_cast<const char*>(config_bytes.data()), common::config_record_length);

  platform::VirtualConsole console;
  platform::Disk disk(directory);
  platform::VirtualPrograms programs(console);
  platform::Machine machine{console, disk, programs};

  std::printf("dbimport benchmark: %d records per update file\n", record_count);
  double sw_seconds = timed([&] { dbimport::convert_sw_update(machine, config); });
  report("SW_UPD.DBF", sw_seconds, records_written(directory));
  double wv_seconds = timed([&] { dbimport::convert_wv_update(machine); });
  report("WV_UPD.DBF", wv_seconds, records_written(directory));

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::filesystem::remove_all(directory);
  return 0;
}
