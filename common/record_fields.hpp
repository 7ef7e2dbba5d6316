#pragma once
// A record layout stated once, as a table: each field's place in the record's bytes and the
// member of the decoded struct it belongs to. decode_fields and encode_fields walk the
// table, so every width stands once, beside its offset.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "common/fixed_text.hpp"

namespace common {

struct FieldSpan {
  std::size_t offset;
  std::size_t width;
};

template <typename Record>
struct RecordField {
  // A blank-padded text, a little-endian int16 or a single.
  std::variant<std::string Record::*, std::int16_t Record::*, float Record::*> member;
  FieldSpan span;  // a number's width is that of its type: 2 for an int16, 4 for a single
};

inline void decode_field(Bytes raw, FieldSpan span, std::string& text) {
  text = read_text(raw, span.offset, span.width);
}
inline void decode_field(Bytes raw, FieldSpan span, std::int16_t& value) {
  value = read_int16(raw, span.offset);
}
inline void decode_field(Bytes raw, FieldSpan span, float& value) {
  value = read_float(raw, span.offset);
}

inline void encode_field(MutableBytes raw, FieldSpan span, const std::string& text) {
  write_text(raw, span.offset, span.width, text);
}
inline void encode_field(MutableBytes raw, FieldSpan span, std::int16_t value) {
  write_int16(raw, span.offset, value);
}
inline void encode_field(MutableBytes raw, FieldSpan span, float value) {
  write_float(raw, span.offset, value);
}

// Every field of the table, from the record's bytes into `record`.
template <typename Record>
void decode_fields(Bytes raw, std::span<const RecordField<Record>> fields, Record& record) {
  for (const RecordField<Record>& field : fields) {
    std::visit([&](auto member) { decode_field(raw, field.span, record.*member); }, field.member);
  }
}

// Every field of the table, from `record` into the record's bytes.
template <typename Record>
void encode_fields(const Record& record, std::span<const RecordField<Record>> fields,
                   MutableBytes raw) {
  for (const RecordField<Record>& field : fields) {
    std::visit([&](auto member) { encode_field(raw, field.span, record.*member); }, field.member);
  }
}

// For a record struct that keeps its raw bytes in `bytes`, so that what this suite does not
// own is written back unchanged: the first bytes (a shorter buffer reads as if padded with
// zero bytes), and every field of the table decoded from them.
template <typename Record>
Record decode_kept_bytes(Bytes bytes, std::span<const RecordField<Record>> fields) {
  Record record;
  std::copy_n(bytes.begin(), std::min(bytes.size(), record.bytes.size()), record.bytes.begin());
  decode_fields<Record>(record.bytes, fields, record);
  return record;
}

// The kept bytes with every field of the table written over them.
template <typename Record>
auto encode_over_kept_bytes(const Record& record, std::span<const RecordField<Record>> fields) {
  auto bytes = record.bytes;
  encode_fields<Record>(record, fields, bytes);
  return bytes;
}

}  // namespace common
