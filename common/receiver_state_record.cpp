#include "common/receiver_state_record.hpp"

#include <algorithm>

namespace common {

ReceiverStateRecord decode_receiver_state(Bytes bytes) {
  ReceiverStateRecord record;
  std::copy_n(bytes.begin(), std::min(bytes.size(), record.bytes.size()), record.bytes.begin());
  Bytes raw(record.bytes);
  namespace at = receiver_state_offset;
  record.sunspot_number = read_float(raw, at::sunspot_number);
  record.status_text = read_text(raw, at::status_text, 25);
  record.solar_flux_text = read_text(raw, at::solar_flux_text, 3);
  record.transmitter_latitude = read_text(raw, at::transmitter_latitude, 10);
  record.transmitter_longitude = read_text(raw, at::transmitter_longitude, 10);
  record.station_name = read_text(raw, at::station_name, 25);
  record.display_mode = read_int16(raw, at::display_mode);
  return record;
}

std::array<std::uint8_t, receiver_state_record_length> encode_receiver_state(
    const ReceiverStateRecord& record) {
  std::array<std::uint8_t, receiver_state_record_length> bytes = record.bytes;
  MutableBytes raw(bytes);
  namespace at = receiver_state_offset;
  write_float(raw, at::sunspot_number, record.sunspot_number);
  write_text(raw, at::status_text, 25, record.status_text);
  write_text(raw, at::solar_flux_text, 3, record.solar_flux_text);
  write_text(raw, at::transmitter_latitude, 10, record.transmitter_latitude);
  write_text(raw, at::transmitter_longitude, 10, record.transmitter_longitude);
  write_text(raw, at::station_name, 25, record.station_name);
  write_int16(raw, at::display_mode, record.display_mode);
  return bytes;
}

}  // namespace common
