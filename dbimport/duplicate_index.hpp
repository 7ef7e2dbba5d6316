#pragma once
// Finds a broadcast record written earlier with the same start_time, title, freq_mhz,
// notes, detail_1 and detail_2. Instead of rereading every record written so far for each
// new one, it keeps a hash of those fields per written record and rereads only the
// records whose hash matches, so the work grows linearly with the number of records; the
// comparison itself is still that of the stored fields, byte for byte.

#include <cstdint>
#include <unordered_map>

#include "common/broadcast_record.hpp"
#include "dbimport/new_database.hpp"

namespace dbimport {

struct DuplicateIndex {
  // Hash of the compared fields -> number of a record written with them.
  std::unordered_multimap<std::uint64_t, std::int32_t> records;
};

// True when `database` holds, under one of the indexed numbers, a record whose compared
// fields are those of `record` as it would be stored.
bool is_duplicate(const DuplicateIndex& index, const NewDatabase& database,
                  const common::BroadcastRecord& record);
// Notes that `record` was written under `record_number`.
void add_to_index(DuplicateIndex& index, const common::BroadcastRecord& record,
                  std::int32_t record_number);

}  // namespace dbimport
