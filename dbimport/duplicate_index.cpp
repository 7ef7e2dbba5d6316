#include "dbimport/duplicate_index.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace dbimport {
namespace {

using common::FieldSpan;
namespace field = common::broadcast_field;

// The compared fields, in the order of the stored record.
constexpr std::array<FieldSpan, 6> compared_fields = {field::freq_mhz,   field::title,
                                                      field::start_time, field::detail_1,
                                                      field::detail_2,   field::notes};

using StoredRecord = std::array<std::uint8_t, common::broadcast_record_length>;

std::uint64_t fields_hash(const StoredRecord& stored) {
  // FNV-1a, 64 bits.
  std::uint64_t hash = 14695981039346656037ull;
  for (const FieldSpan& span : compared_fields) {
    for (std::size_t i = span.offset; i < span.offset + span.width; ++i) {
      hash = (hash ^ stored[i]) * 1099511628211ull;
    }
  }
  return hash;
}

bool same_fields(const StoredRecord& stored, const std::vector<std::uint8_t>& other) {
  return std::all_of(compared_fields.begin(), compared_fields.end(), [&](const FieldSpan& span) {
    return std::equal(stored.begin() + static_cast<std::ptrdiff_t>(span.offset),
                      stored.begin() + static_cast<std::ptrdiff_t>(span.offset + span.width),
                      other.begin() + static_cast<std::ptrdiff_t>(span.offset));
  });
}

}  // namespace

bool is_duplicate(const DuplicateIndex& index, const NewDatabase& database,
                  const common::BroadcastRecord& record) {
  StoredRecord stored = common::encode_broadcast(record);
  auto [first, last] = index.records.equal_range(fields_hash(stored));
  for (auto entry = first; entry != last; ++entry) {
    std::vector<std::uint8_t> written;
    if (read_written_record(database, entry->second, written) && same_fields(stored, written)) {
      return true;
    }
  }
  return false;
}

void add_to_index(DuplicateIndex& index, const common::BroadcastRecord& record,
                  std::int32_t record_number) {
  index.records.emplace(fields_hash(common::encode_broadcast(record)), record_number);
}

}  // namespace dbimport
