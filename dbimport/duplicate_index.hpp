#pragma once
// Finds a broadcast record written earlier with the same start_time, title, freq_mhz,
// notes, detail_1 and detail_2. Instead of rereading every record written so far for each
// new one, it keeps a hash of those fields per written record and rereads only the
// records whose hash matches, so the work grows linearly with the number of records; the
// comparison itself is still that of the stored fields, byte for byte.
//
// The index is an open-addressing table of 8-byte slots: 32 bits of the hash, which also
// choose the slot, and the record number. Sized for the records an update file can give,
// it takes 12 bytes per record.

#include <cstdint>
#include <vector>

#include "common/broadcast_record.hpp"
#include "dbimport/new_database.hpp"

namespace dbimport {

struct DuplicateIndex {
  struct Slot {
    std::uint32_t hash = 0;
    std::int32_t record_number = 0;  // 0: the slot is free
  };
  std::vector<Slot> slots;
  std::size_t used = 0;
};

// Makes room for `records` records without the table being rebuilt as it fills.
void reserve_index(DuplicateIndex& index, std::size_t records);
// True when `database` holds, under one of the indexed numbers, a record whose compared
// fields are those of `record`.
bool is_duplicate(const DuplicateIndex& index, const NewDatabase& database,
                  const common::StoredBroadcast& record);
// Notes that `record` was written under `record_number`.
void add_to_index(DuplicateIndex& index, const common::StoredBroadcast& record,
                  std::int32_t record_number);

}  // namespace dbimport
