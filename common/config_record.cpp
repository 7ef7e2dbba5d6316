#include "common/config_record.hpp"

#include <algorithm>

namespace common {

ConfigRecord decode_config(Bytes bytes) {
  ConfigRecord record;
  std::copy_n(bytes.begin(), std::min(bytes.size(), record.bytes.size()), record.bytes.begin());
  Bytes raw(record.bytes);
  record.receiver_latitude = read_text(raw, config_offset::receiver_latitude, 10);
  record.receiver_longitude = read_text(raw, config_offset::receiver_longitude, 10);
  record.offset_correction = read_int16(raw, config_offset::offset_correction);
  record.rtty_offset_khz = read_float(raw, config_offset::rtty_offset_khz);
  record.cw_offset_khz = read_float(raw, config_offset::cw_offset_khz);
  record.set_kind = read_int16(raw, config_offset::set_kind);
  record.alt_mode = read_int16(raw, config_offset::alt_mode);
  record.time_delay = read_int16(raw, config_offset::time_delay);
  record.tune_prefix = read_text(raw, config_offset::tune_prefix, 11);
  record.ctrl_signals = read_text(raw, config_offset::ctrl_signals, 20);
  return record;
}

std::array<std::uint8_t, config_record_length> encode_config(const ConfigRecord& record) {
  std::array<std::uint8_t, config_record_length> bytes = record.bytes;
  MutableBytes raw(bytes);
  write_text(raw, config_offset::receiver_latitude, 10, record.receiver_latitude);
  write_text(raw, config_offset::receiver_longitude, 10, record.receiver_longitude);
  write_int16(raw, config_offset::offset_correction, record.offset_correction);
  write_float(raw, config_offset::rtty_offset_khz, record.rtty_offset_khz);
  write_float(raw, config_offset::cw_offset_khz, record.cw_offset_khz);
  write_int16(raw, config_offset::set_kind, record.set_kind);
  write_int16(raw, config_offset::alt_mode, record.alt_mode);
  write_int16(raw, config_offset::time_delay, record.time_delay);
  write_text(raw, config_offset::tune_prefix, 11, record.tune_prefix);
  write_text(raw, config_offset::ctrl_signals, 20, record.ctrl_signals);
  return bytes;
}

void copy_shared_fields(const ConfigRecord& from, ConfigRecord& to) {
  std::array<std::uint8_t, config_record_length> source = encode_config(from);
  std::array<std::uint8_t, config_record_length> target = encode_config(to);
  for (std::size_t offset = 0; offset < source.size(); ++offset) {
    bool per_set = std::any_of(per_set_field_offsets.begin(), per_set_field_offsets.end(),
                               [offset](std::size_t field) { return offset - field < 2; });
    if (!per_set) target[offset] = source[offset];
  }
  to = decode_config(target);
}

}  // namespace common
