/*
 * Maps the record to and from its 115 bytes through one table that both directions walk, and keeps
 * the raw bytes so that those no row covers (4 to 21, 50 to 61 and 107 to 112) survive a rewrite.
 */
#include "common/receiver_state_record.hpp"

#include "common/record_fields.hpp"

namespace common {

namespace {

namespace at = receiver_state_offset;

// The spans do not overlap, so the order of the rows has no effect on the result.
constexpr std::array<RecordField<ReceiverStateRecord>, 7> fields = {{
    {&ReceiverStateRecord::sunspot_number, {at::sunspot_number, 4}},
    {&ReceiverStateRecord::status_text, {at::status_text, 25}},
    {&ReceiverStateRecord::solar_flux_text, {at::solar_flux_text, 3}},
    {&ReceiverStateRecord::transmitter_latitude, {at::transmitter_latitude, 10}},
    {&ReceiverStateRecord::transmitter_longitude, {at::transmitter_longitude, 10}},
    {&ReceiverStateRecord::station_name, {at::station_name, 25}},
    {&ReceiverStateRecord::display_mode, {at::display_mode, 2}},
}};

}  // namespace

ReceiverStateRecord decode_receiver_state(Bytes bytes) {
  return decode_kept_bytes<ReceiverStateRecord>(bytes, fields);
}

std::array<std::uint8_t, receiver_state_record_length> encode_receiver_state(
    const ReceiverStateRecord& record) {
  return encode_over_kept_bytes<ReceiverStateRecord>(record, fields);
}

}  // namespace common
