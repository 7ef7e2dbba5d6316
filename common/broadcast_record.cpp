#include "common/broadcast_record.hpp"

#include <algorithm>

namespace common {
namespace {

struct Field {
  std::string BroadcastRecord::*member;
  std::size_t offset;
  std::size_t width;
};

constexpr std::array<Field, 10> fields = {{
    {&BroadcastRecord::freq_mhz, 0, 8},
    {&BroadcastRecord::title, 8, 25},
    {&BroadcastRecord::start_time, 33, 4},
    {&BroadcastRecord::end_time, 37, 4},
    {&BroadcastRecord::days, 41, 7},
    {&BroadcastRecord::detail_1, 48, 10},
    {&BroadcastRecord::detail_2, 58, 10},
    {&BroadcastRecord::tune_command, 68, 25},
    {&BroadcastRecord::status, 93, 3},
    {&BroadcastRecord::notes, 96, 25},
}};

}  // namespace

BroadcastRecord decode_broadcast(Bytes bytes) {
  std::array<std::uint8_t, broadcast_record_length> raw{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
  BroadcastRecord record;
  for (const Field& field : fields) {
    record.*field.member = read_text(Bytes(raw), field.offset, field.width);
  }
  return record;
}

std::array<std::uint8_t, broadcast_record_length> encode_broadcast(const BroadcastRecord& record) {
  std::array<std::uint8_t, broadcast_record_length> raw{};
  for (const Field& field : fields) {
    write_text(MutableBytes(raw), field.offset, field.width, record.*field.member);
  }
  return raw;
}

}  // namespace common
