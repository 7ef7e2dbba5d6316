#include "dbimport/duplicate_index.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace dbimport {
namespace {

struct Span {
  std::size_t offset;
  std::size_t width;
};

// The compared fields at their offsets in the stored record: freq_mhz and title,
// start_time, detail_1 and detail_2, notes.
constexpr std::array<Span, 4> compared_fields = {{{0, 33}, {33, 4}, {48, 20}, {96, 25}}};

using StoredRecord = std::array<std::uint8_t, common::broadcast_record_length>;

std::uint64_t fields_hash(const StoredRecord& stored) {
  // FNV-1a, 64 bits.
  std::uint64_t hash = 14695981039346656037ull;
  for (const Span& span : compared_fields) {
    for (std::size_t i = span.offset; i < span.offset + span.width; ++i) {
      hash = (hash ^ stored[i]) * 1099511628211ull;
    }
  }
  return hash;
}

bool same_fields(const StoredRecord& stored, const std::vector<std::uint8_t>& other) {
  return std::all_of(compared_fields.begin(), compared_fields.end(), [&](const Span& span) {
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
