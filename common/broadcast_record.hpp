#pragma once
// The broadcast record of SWDB.DAT: 121 bytes of blank-padded text fields.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/fixed_text.hpp"
#include "common/record_fields.hpp"

namespace common {

constexpr int broadcast_record_length = 121;
constexpr int index_record_length = 2;  // INDX.DAT and FLAG.DAT

// Where each field stands in the stored record.
namespace broadcast_field {
constexpr FieldSpan freq_mhz{0, 8};
constexpr FieldSpan title{8, 25};
constexpr FieldSpan start_time{33, 4};
constexpr FieldSpan end_time{37, 4};
constexpr FieldSpan days{41, 7};
constexpr FieldSpan detail_1{48, 10};
constexpr FieldSpan detail_2{58, 10};
constexpr FieldSpan tune_command{68, 25};
constexpr FieldSpan status{93, 3};
constexpr FieldSpan notes{96, 25};
}  // namespace broadcast_field

// The record as it is stored: dbimport builds its records in this form directly.
using StoredBroadcast = std::array<std::uint8_t, broadcast_record_length>;

constexpr StoredBroadcast blank_broadcast() {
  StoredBroadcast record{};
  record.fill(' ');
  return record;
}

// A field of a stored record set to a text, or to pieces of text one after the other, cut
// or padded with blanks to the field's width.
inline void write_field(StoredBroadcast& record, FieldSpan field, std::string_view text) {
  write_text(record, field.offset, field.width, text);
}
inline void write_field(StoredBroadcast& record, FieldSpan field,
                        std::initializer_list<std::string_view> pieces) {
  write_joined_text(record, field.offset, field.width, pieces);
}
inline std::string_view field_text(const StoredBroadcast& record, FieldSpan field) {
  return std::string_view(reinterpret_cast<const char*>(record.data() + field.offset), field.width);
}

struct BroadcastRecord {
  std::string freq_mhz;
  std::string title;
  std::string start_time;
  std::string end_time;
  std::string days;
  std::string detail_1;
  std::string detail_2;
  std::string tune_command;
  std::string status;
  std::string notes;
};

BroadcastRecord decode_broadcast(Bytes bytes);
// Every field cut or padded with blanks to its width.
StoredBroadcast encode_broadcast(const BroadcastRecord& record);

}  // namespace common
