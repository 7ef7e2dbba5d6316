#include "common/broadcast_record.hpp"

#include <algorithm>

namespace common {
namespace {

struct Field {
  std::string BroadcastRecord::*member;
  FieldSpan span;
};

constexpr std::array<Field, 10> fields = {{
    {&BroadcastRecord::freq_mhz, broadcast_field::freq_mhz},
    {&BroadcastRecord::title, broadcast_field::title},
    {&BroadcastRecord::start_time, broadcast_field::start_time},
    {&BroadcastRecord::end_time, broadcast_field::end_time},
    {&BroadcastRecord::days, broadcast_field::days},
    {&BroadcastRecord::detail_1, broadcast_field::detail_1},
    {&BroadcastRecord::detail_2, broadcast_field::detail_2},
    {&BroadcastRecord::tune_command, broadcast_field::tune_command},
    {&BroadcastRecord::status, broadcast_field::status},
    {&BroadcastRecord::notes, broadcast_field::notes},
}};

}  // namespace

BroadcastRecord decode_broadcast(Bytes bytes) {
  std::array<std::uint8_t, broadcast_record_length> raw{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
  BroadcastRecord record;
  for (const Field& field : fields) {
    record.*field.member = read_text(Bytes(raw), field.span.offset, field.span.width);
  }
  return record;
}

StoredBroadcast encode_broadcast(const BroadcastRecord& record) {
  StoredBroadcast raw{};
  for (const Field& field : fields) {
    write_text(MutableBytes(raw), field.span.offset, field.span.width, record.*field.member);
  }
  return raw;
}

}  // namespace common
