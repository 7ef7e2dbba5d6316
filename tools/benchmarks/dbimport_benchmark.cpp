// Runs the whole dbimport program on the virtual machine over a generated SW_UPD.DBF and
// WV_UPD.DBF (300,000 records each unless a count is given) and prints, from the same run
// and the same files:
//   - records per second of the program, and its time beside that of a plain C conversion
//     of the file (goal: at most 1.5 times) and of a plain read of its records (the floor);
//   - whether the plain C conversion wrote the very bytes of the program's SWDB.DAT;
//   - the peak memory of a WV_UPD.DBF import of the count and of three times the count, in
//     a process of its own (goal: under 32 MB for 300,000 records), and what it grows by
//     per written record between the two (goal: at most 16 bytes).
//
//   dbimport_benchmark [RECORDS]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/dbf_writer.hpp"
#include "dbimport/dbimport_program.hpp"
#include "platform/virtual/virtual_console.hpp"
#include "platform/virtual/virtual_programs.hpp"
#include "tools/benchmarks/plain_c_conversion.hpp"

namespace {

constexpr int default_record_count = 300000;
constexpr int rounds = 3;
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
void write_sw_file(const std::filesystem::path& path, int record_count, std::mt19937& random) {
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
void write_wv_file(const std::filesystem::path& path, int record_count, std::mt19937& random) {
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

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void write_bytes(const fs::path& path, common::Bytes bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<char> file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// A fresh data directory for one import: the KRV set in use (COM.DAT), the configuration
// of the WV set (WVCOM.DAT) and a copy of the update file.
void lay_out_import(const fs::path& directory, const fs::path& update_file) {
  fs::remove_all(directory);
  fs::create_directory(directory);
  common::ConfigRecord config = common::decode_config({});
  config.set_kind = 1;
  config.tune_prefix = std::string(tune_prefix);
  auto bytes = common::encode_config(config);
  write_bytes(directory / "COM.DAT", bytes);
  write_bytes(directory / "WVCOM.DAT", bytes);
  fs::copy_file(update_file, directory / update_file.filename());
}

// The whole program as a user runs it: Y to import, then S or D for the file.
void run_program(const fs::path& directory, std::string_view file_key) {
  platform::VirtualConsole console({"Y", std::string(file_key)});
  platform::Disk disk(directory);
  platform::VirtualPrograms programs(console);
  platform::Machine machine{console, disk, programs};
  dbimport::run_dbimport(machine);
}

template <typename Work>
double seconds_of(Work work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::int64_t records_in(const fs::path& database) {
  return static_cast<std::int64_t>(fs::file_size(database)) / common::broadcast_record_length;
}

using PlainConversion = long (*)(const char*, const char*, const char*);

// The best of several rounds of the program, the plain C conversion and the plain read,
// taken in turn so that a busy moment of the machine falls on all three alike.
void compare(const fs::path& scratch, const fs::path& update_file, std::string_view file_key,
             PlainConversion plain_conversion, int record_count) {
  fs::path directory = scratch / "import";
  fs::path plain_database = scratch / "PLAIN.DAT";
  double program = 1e9, plain = 1e9, read = 1e9;
  for (int round = 0; round < rounds; ++round) {
    lay_out_import(directory, update_file);
    program = std::min(program, seconds_of([&] { run_program(directory, file_key); }));
    // Both write a new file: neither pays for cutting down an old one.
    fs::remove(plain_database);
    plain = std::min(plain, seconds_of([&] {
                       plain_conversion(update_file.c_str(), plain_database.c_str(),
                                        std::string(tune_prefix).c_str());
                     }));
    read = std::min(read, seconds_of([&] { plain_c::read_records(update_file.c_str()); }));
  }
  bool same = file_bytes(directory / "SWDB.DAT") == file_bytes(plain_database);
  std::printf("%s  program %.3f s, %.0f records/s (%lld written)\n", update_file.filename().c_str(),
              program, record_count / program,
              static_cast<long long>(records_in(directory / "SWDB.DAT")));
  std::printf("            plain C conversion %.3f s, same bytes: %s; plain read %.4f s\n", plain,
              same ? "yes" : "NO", read);
  std::printf("            program / plain C %.2f (goal <= 1.5), program / plain read %.1f\n",
              program / plain, program / read);
}

struct Peak {
  double megabytes;
  std::int64_t written;
};

// The high-water mark of this process's resident memory, in MB: that of the program
// alone, as the process runs nothing else.
double own_peak_megabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

// A WV_UPD.DBF import in a process of its own, which prints its peak memory.
Peak import_wv_in_child(const fs::path& scratch, const fs::path& update_file) {
  fs::path directory = scratch / "memory";
  lay_out_import(directory, update_file);
  std::string command =
      fs::read_symlink("/proc/self/exe").string() + " --import-wv '" + directory.string() + "'";
  std::FILE* child = popen(command.c_str(), "r");
  double megabytes = -1;
  if (child == nullptr || std::fscanf(child, "%lf", &megabytes) != 1) megabytes = -1;
  if (child != nullptr && pclose(child) != 0) megabytes = -1;
  return {megabytes, records_in(directory / "SWDB.DAT")};
}

void measure_memory(const fs::path& scratch, int record_count, std::mt19937& random) {
  fs::path small = scratch / "WV_UPD.DBF";
  fs::path large = scratch / "large" / "WV_UPD.DBF";
  fs::create_directories(large.parent_path());
  write_wv_file(large, 3 * record_count, random);
  Peak at_small = import_wv_in_child(scratch, small);
  Peak at_large = import_wv_in_child(scratch, large);
  double growth = (at_large.megabytes - at_small.megabytes) * 1024 * 1024 /
                  static_cast<double>(at_large.written - at_small.written);
  std::printf(
      "peak memory of a WV_UPD.DBF import: %d records %.1f MB (goal < 32 MB for 300000), "
      "%d records %.1f MB\n",
      record_count, at_small.megabytes, 3 * record_count, at_large.megabytes);
  std::printf("            %.1f bytes per written record beyond (goal <= 16)\n", growth);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--import-wv") == 0) {
    run_program(argv[2], "D");
    std::printf("%.2f\n", own_peak_megabytes());
    return 0;
  }
  int record_count = argc > 1 ? std::atoi(argv[1]) : default_record_count;
  if (record_count <= 0) {
    std::fprintf(stderr, "usage: dbimport_benchmark [RECORDS]\n");
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "dbimport-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  fs::path scratch = pattern;
  std::mt19937 random(1996);
  write_sw_file(scratch / "SW_UPD.DBF", record_count, random);
  write_wv_file(scratch / "WV_UPD.DBF", record_count, random);

  std::printf("dbimport benchmark: %d records per update file, best of %d rounds\n", record_count,
              rounds);
  compare(scratch, scratch / "SW_UPD.DBF", "S", plain_c::convert_sw, record_count);
  compare(scratch, scratch / "WV_UPD.DBF", "D", plain_c::convert_wv, record_count);
  measure_memory(scratch, record_count, random);
  fs::remove_all(scratch);
  return 0;
}
