// Writes the seed corpus of every fuzz target, made with the suite's own encoders:
//   make_fuzz_seeds DIR   ->   DIR/<target>/<seed>
// A new target adds its seeds to the table at the end.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/data_set.hpp"
#include "common/fixed_text.hpp"
#include "common/numbers.hpp"
#include "common/receiver_state_record.hpp"

namespace {

using Seed = std::vector<std::uint8_t>;
using Seeds = std::vector<std::pair<std::string, Seed>>;

template <typename Container>
Seed seed_of(const Container& bytes) {
  return Seed(bytes.begin(), bytes.end());
}

Seed prefix_of(const Seed& seed, std::size_t size) {
  return Seed(seed.begin(),
              seed.begin() + static_cast<std::ptrdiff_t>(std::min(size, seed.size())));
}

common::ConfigRecord sample_config() {
  common::ConfigRecord record;
  record.receiver_latitude = " 39\xF8 06' N";
  record.receiver_longitude = " 84\xF8 31' W";
  record.offset_correction = 1;
  record.rtty_offset_khz = 2.125f;
  record.cw_offset_khz = 0.8f;
  record.set_kind = 1;
  record.alt_mode = 12;
  record.time_delay = 3;
  record.tune_prefix = "*FA*MD25*F";
  record.ctrl_signals = "DTR RTS";
  return record;
}

Seeds config_seeds() {
  Seed record = seed_of(common::encode_config(sample_config()));
  Seed copy = record;
  copy.resize(common::config_copy_length, 0);
  Seed linkmode_edit = record;
  common::ConfigRecord edited = sample_config();
  edited.alt_mode = 24;
  edited.ctrl_signals = "XON XOFF 9600 BAUD 8N1";
  Seed values = seed_of(common::encode_config(edited));
  linkmode_edit.insert(linkmode_edit.end(), values.begin(), values.end());
  return {{"record", record},
          {"copy_181", copy},
          {"short", prefix_of(record, 30)},
          {"empty", {}},
          {"with_edit", linkmode_edit}};
}

Seeds receiver_state_seeds() {
  common::ReceiverStateRecord record;
  record.sunspot_number = 104.96f;
  record.status_text = "0094100000011120100000100";
  record.solar_flux_text = "150";
  record.transmitter_latitude = " 51\xF8 30' N";
  record.transmitter_longitude = "  0\xF8 07' W";
  record.station_name = "BBC WORLD SERVICE";
  record.display_mode = 1;
  Seed bytes = seed_of(common::encode_receiver_state(record));
  return {{"record", bytes}, {"short", prefix_of(bytes, 40)}, {"empty", {}}};
}

Seeds broadcast_seeds() {
  common::BroadcastRecord record{
      "09.41000",   "BBC WORLD SERVICE  (E)",   "1000", "1100",   "1234567", "EUROPE    ",
      "NORTH AM  ", "*FA*MD25*F09.41000*mHz  ", "A",    "English"};
  Seed bytes = seed_of(common::encode_broadcast(record));
  return {{"record", bytes}, {"short", prefix_of(bytes, 50)}, {"empty", {}}};
}

Seeds number_seeds() {
  Seeds seeds;
  for (float value : {2.0f, 44.1f, 0.5f, -3.0f, 104.96f, 12345678.0f, 0.0001f}) {
    seeds.push_back(
        {"format_" + std::to_string(seeds.size()), seed_of(common::format_number(value))});
  }
  for (const std::string& text : std::vector<std::string>{" 39\xF8 06' N", "1.5.2", "+ 7", "0150",
                                                          "." + std::string(50, '0') + "1"}) {
    seeds.push_back({"text_" + std::to_string(seeds.size()), seed_of(text)});
  }
  return seeds;
}

Seeds name_seeds(std::size_t width) {
  Seeds seeds;
  std::vector<std::string> names = {"KRV",         "WV",
                                    "TEMP",        "",
                                    "A/B",         "..",
                                    "A.B.C",       "A B",
                                    "a long name", "\xC3\xA9t\xC3\xA9",
                                    "SW_UPD.DBF"};
  for (std::string_view file : common::data_set_files) names.push_back("KRV" + std::string(file));
  for (const std::string& name : names) {
    std::string text = width == 0 ? name : common::fixed_text(name, width);
    seeds.push_back({"name_" + std::to_string(seeds.size()), seed_of(text)});
  }
  return seeds;
}

Seeds record_file_seeds() {
  Seeds seeds;
  for (const Seeds& more : {config_seeds(), receiver_state_seeds(), broadcast_seeds()}) {
    for (const auto& [name, bytes] : more)
      seeds.push_back({name + "_" + std::to_string(seeds.size()), bytes});
  }
  return seeds;
}

const std::vector<std::pair<std::string, std::function<Seeds()>>> corpora = {
    {"fuzz_config_record", config_seeds},
    {"fuzz_config_copy", config_seeds},
    {"fuzz_receiver_state", receiver_state_seeds},
    {"fuzz_broadcast_record", broadcast_seeds},
    {"fuzz_numbers", number_seeds},
    {"fuzz_dos_name", [] { return name_seeds(0); }},
    {"fuzz_set_name", [] { return name_seeds(common::set_name_record_length); }},
    {"fuzz_record_files", record_file_seeds},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds DIR\n");
    return 2;
  }
  for (const auto& [target, make_seeds] : corpora) {
    std::filesystem::path folder = std::filesystem::path(argv[1]) / target;
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : make_seeds()) {
      std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
        return 1;
      }
    }
  }
  return 0;
}
