#pragma once
// The configuration record: record 1 of COM.DAT and of every stored configuration file.
// Most of its 161 bytes belong to WV; they are kept in `bytes` and written back unchanged.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.hpp"
#include "platform/disk.hpp"

namespace common {

constexpr std::string_view config_file_name = "COM.DAT";
constexpr int config_record_length = 161;
// dbselect copies the configuration of a new set as one block of this length.
constexpr int config_copy_length = 181;

namespace config_offset {
constexpr std::size_t receiver_latitude = 14;   // 10-character position text
constexpr std::size_t receiver_longitude = 24;  // 10-character position text
constexpr std::size_t offset_correction = 98;   // int16
constexpr std::size_t rtty_offset_khz = 100;    // single
constexpr std::size_t cw_offset_khz = 104;      // single
constexpr std::size_t set_kind = 122;           // int16
constexpr std::size_t alt_mode = 124;           // int16
constexpr std::size_t time_delay = 126;         // int16
constexpr std::size_t tune_prefix = 130;        // 11 characters
constexpr std::size_t ctrl_signals = 141;       // 20 characters
}  // namespace config_offset

// Fields each data set keeps for itself: two bytes each at 12, 116 and 128, and set_kind.
constexpr std::array<std::size_t, 4> per_set_field_offsets = {12, 116, 128, config_offset::set_kind};

struct ConfigRecord {
  std::array<std::uint8_t, config_record_length> bytes{};

  std::string receiver_latitude;
  std::string receiver_longitude;
  std::int16_t offset_correction = 0;
  float rtty_offset_khz = 0;
  float cw_offset_khz = 0;
  std::int16_t set_kind = 0;
  std::int16_t alt_mode = 0;
  std::int16_t time_delay = 0;
  std::string tune_prefix;
  std::string ctrl_signals;
};

// Decodes the first 161 bytes; a shorter buffer reads as if padded with zero bytes.
ConfigRecord decode_config(Bytes bytes);
// The record's bytes with the decoded fields written at their offsets.
std::array<std::uint8_t, config_record_length> encode_config(const ConfigRecord& record);
// Copies every shared field of `from` into `to`; the per-set fields of `to` stay.
void copy_shared_fields(const ConfigRecord& from, ConfigRecord& to);

// Reads record 1 of an open configuration file into `record`; false, with `record`
// unchanged, when it cannot be read.
bool read_config(const platform::RecordFile& file, ConfigRecord& record);
// Record 1 of COM.DAT, which the open creates, empty, when it is missing. A record that
// cannot be read, or an empty file, reads as zero bytes.
ConfigRecord read_config_in_use(platform::Disk& disk);

}  // namespace common
