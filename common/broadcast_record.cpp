/*
 * Converts a broadcast record between its stored bytes and its text fields. One table pairs each
 * member with its span, and both directions run over it, so they cannot disagree about the layout.
 * The spans adjoin and add up to 121 bytes, which leaves no stored byte outside a field.
 */
#include "common/broadcast_record.hpp"

#include <algorithm>

namespace common {
namespace {

namespace at = broadcast_field;

constexpr std::array<RecordField<BroadcastRecord>, 10> fields = {{
    {&BroadcastRecord::freq_mhz, at::freq_mhz},
    {&BroadcastRecord::title, at::title},
    {&BroadcastRecord::start_time, at::start_time},
    {&BroadcastRecord::end_time, at::end_time},
    {&BroadcastRecord::days, at::days},
    {&BroadcastRecord::detail_1, at::detail_1},
    {&BroadcastRecord::detail_2, at::detail_2},
    {&BroadcastRecord::tune_command, at::tune_command},
    {&BroadcastRecord::status, at::status},
    {&BroadcastRecord::notes, at::notes},
}};

}  // namespace

BroadcastRecord decode_broadcast(Bytes bytes) {
  std::array<std::uint8_t, broadcast_record_length> raw{};
  // Input shorter than a record leaves zero bytes at the end of `raw`; longer input is cut.
  std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
  BroadcastRecord record;
  decode_fields<BroadcastRecord>(raw, fields, record);
  return record;
}

StoredBroadcast encode_broadcast(const BroadcastRecord& record) {
  StoredBroadcast raw{};
  encode_fields<BroadcastRecord>(record, fields, raw);
  return raw;
}

}  // namespace common
