/*
 * Converts the configuration record between bytes and fields, and reads it from disk. Decoding
 * keeps the raw bytes beside the fields and encoding writes the fields over them, so bytes that no
 * field covers survive a round trip. Copying between records and reading the file in use both
 * build on this pair.
 */
#include "common/config_record.hpp"

#include <algorithm>
#include <vector>

#include "common/record_fields.hpp"

namespace common {

namespace {

namespace at = config_offset;

constexpr std::array<RecordField<ConfigRecord>, 10> fields = {{
    {&ConfigRecord::receiver_latitude, {at::receiver_latitude, 10}},
    {&ConfigRecord::receiver_longitude, {at::receiver_longitude, 10}},
    {&ConfigRecord::offset_correction, {at::offset_correction, 2}},
    {&ConfigRecord::rtty_offset_khz, {at::rtty_offset_khz, 4}},
    {&ConfigRecord::cw_offset_khz, {at::cw_offset_khz, 4}},
    {&ConfigRecord::set_kind, {at::set_kind, 2}},
    {&ConfigRecord::alt_mode, {at::alt_mode, 2}},
    {&ConfigRecord::time_delay, {at::time_delay, 2}},
    {&ConfigRecord::tune_prefix, {at::tune_prefix, 11}},
    {&ConfigRecord::ctrl_signals, {at::ctrl_signals, 20}},
}};

}  // namespace

ConfigRecord decode_config(Bytes bytes) { return decode_kept_bytes<ConfigRecord>(bytes, fields); }

std::array<std::uint8_t, config_record_length> encode_config(const ConfigRecord& record) {
  return encode_over_kept_bytes<ConfigRecord>(record, fields);
}

void copy_shared_fields(const ConfigRecord& from, ConfigRecord& to) {
  // Working on encoded bytes carries over the bytes without a field too, and picks up field
  // changes not yet written into `bytes`.
  std::array<std::uint8_t, config_record_length> source = encode_config(from);
  std::array<std::uint8_t, config_record_length> target = encode_config(to);
  for (std::size_t offset = 0; offset < source.size(); ++offset) {
    // The subtraction is unsigned: for field 12, offsets 12 and 13 give 0 and 1 and match, while
    // offset 11 wraps to a huge value and does not.
    bool per_set = std::any_of(per_set_field_offsets.begin(), per_set_field_offsets.end(),
                               [offset](std::size_t field) { return offset - field < 2; });
    if (!per_set) target[offset] = source[offset];
  }
  to = decode_config(target);
}

bool read_config(const platform::RecordFile& file, ConfigRecord& record) {
  std::vector<std::uint8_t> bytes;
  if (!file.read(1, bytes)) return false;
  record = decode_config(bytes);
  return true;
}

ConfigRecord read_config_in_use(platform::Disk& disk) {
  platform::RecordFile file = disk.open_record(config_file_name, config_record_length);
  // Decoded from nothing first, because a failed read leaves the record as it was; the text fields
  // then hold zero bytes at full width instead of being empty.
  ConfigRecord record = decode_config({});
  read_config(file, record);
  return record;
}

}  // namespace common
