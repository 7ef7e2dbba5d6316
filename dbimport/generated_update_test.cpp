// The two conversions over many generated update files, compared byte for byte (through a
// hash) with the databases that the conversions wrote before they built their records in
// place: a change of any output byte of them shows here, beside the tests of each rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "dbimport/sw_update_conversion.hpp"
#include "dbimport/test_fixtures.hpp"
#include "dbimport/wv_update_conversion.hpp"

namespace {

using testing_support::TestMachine;

// An update file of random records whose fields take the characters the conversions treat
// specially: digits, blanks, points and signs in the times and frequencies, mode letters,
// languages with and without ENG, day names in either case, and few enough values that
// WV_UPD.DBF records repeat one another. Some headers give another record length, or a
// count that the file does not hold.
inline std::vector<std::uint8_t> generated_update(std::uint32_t seed, bool sw) {
  std::mt19937 random(seed);
  auto pick = [&](std::string_view characters) {
    return static_cast<std::uint8_t>(characters[random() % characters.size()]);
  };
  auto put = [](std::vector<std::uint8_t>& record, std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(at));
  };
  const std::string_view any("  0123456789.:+-ULAulEeNnGg;<AZaz,*x\xF8\xFF\0", 40);
  const std::string_view time_characters = "0123456789012345678901234 .-+";
  const std::string_view languages[] = {"ENGLISH      ", "eng/fr       ", "GERMAN       ",
                                        "BENGALI      ", "             "};
  const std::string_view days[] = {"MONDAY    ", " friday   ", "SUNDAY    ", "DAILY     ",
                                   "tuesday   "};
  int record_length = sw ? 359 : 136;
  int header_length = sw ? 1794 : random() % 4 == 0 ? static_cast<int>(random() % 3000) : 354;
  if (random() % 8 == 0) record_length = static_cast<int>(random() % 400);
  int records = static_cast<int>(random() % 300);
  int count = random() % 8 == 0 ? static_cast<int>(random() % 1000) : records;
  std::vector<std::uint8_t> file(static_cast<std::size_t>(std::max(header_length, 12)), 0);
  file[0] = 3;
  for (std::size_t i = 0; i < 4; ++i) file[4 + i] = static_cast<std::uint8_t>(count >> (8 * i));
  file[8] = static_cast<std::uint8_t>(header_length & 255);
  file[9] = static_cast<std::uint8_t>(header_length >> 8);
  file[10] = static_cast<std::uint8_t>(record_length & 255);
  file[11] = static_cast<std::uint8_t>(record_length >> 8);
  for (int k = 0; k < records; ++k) {
    std::vector<std::uint8_t> record(sw ? 359 : 136);
    for (std::size_t at = 0; at < record.size(); ++at) {
      bool time = sw ? at >= 53 && at < 61 : at >= 71 && at < 75;
      bool frequency = sw ? at >= 74 && at < 144 : at >= 122 && at < 135;
      if (time) {
        record[at] = pick(time_characters);
      } else if (frequency) {
        record[at] = random() % 3 == 0 ? ' ' : pick(time_characters);
      } else if (!sw && random() % 2 == 0) {
        record[at] = 'A';
      } else {
        record[at] = random() % 2 ? ' ' : pick(any);
      }
    }
    if (sw) put(record, 61, languages[random() % 5]);
    if (!sw) put(record, 112, days[random() % 5]);
    record.resize(static_cast<std::size_t>(std::max(record_length, 1)), ' ');
    file.insert(file.end(), record.begin(), record.end());
  }
  if (random() % 2) file.push_back(0x1A);
  return file;
}

struct Output {
  // Files whose header the file cannot hold: refused before anything is written.
  int refused = 0;
  std::uint64_t bytes = 0;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
};

// The SWDB.DAT files of 60 generated update files, one after the other. The figures are
// those of the conversions before they built their records in place, with the files whose
// header the file cannot hold (another record length, a count beyond the file) refused
// since: without the refusals the bytes and hashes were 10706322 / 0x0a6946779be585d8 and
// 307945 / 0xce4f843ea8435ad7.
Output convert_generated_files(bool sw) {
  Output output;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    TestMachine t;
    t.write_file("COM.DAT", dbimport_test::config_bytes(1));
    t.write_file(sw ? dbimport::sw_update_file : dbimport::wv_update_file,
                 generated_update(seed, sw));
    bool rebuilt = sw ? dbimport::convert_sw_update(t.machine, dbimport_test::make_config(1))
                      : dbimport::convert_wv_update(t.machine);
    if (!rebuilt) ++output.refused;
    for (std::uint8_t byte : t.read_file("SWDB.DAT")) {
      output.hash = (output.hash ^ byte) * 1099511628211ull;
      ++output.bytes;
    }
  }
  return output;
}

TEST(GeneratedUpdate, SwConversionWritesTheBytesItAlwaysWrote) {
  Output output = convert_generated_files(true);
  EXPECT_EQ(output.refused, 14);
  EXPECT_EQ(output.bytes, 7988904u);
  EXPECT_EQ(output.hash, 0x6654b3063d07ca82u);
}

TEST(GeneratedUpdate, WvConversionWritesTheBytesItAlwaysWrote) {
  Output output = convert_generated_files(false);
  EXPECT_EQ(output.refused, 10);
  EXPECT_EQ(output.bytes, 257004u);
  EXPECT_EQ(output.hash, 0xe4495fa10aa3b3a5u);
}

}  // namespace
