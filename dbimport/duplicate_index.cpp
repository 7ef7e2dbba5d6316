/*
 * Tells whether a record with the same compared fields was already added, through a table that
 * holds a hash and a record number and leaves the fields in the database. A lookup walks from the
 * hash's slot to the first free one, rereading a record only where the hashes agree. Entries are
 * never removed singly, so a free slot reliably ends the search. Look a record up before adding
 * it, or it can match itself.
 */
#include "dbimport/duplicate_index.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace dbimport {
namespace {

using common::FieldSpan;
namespace field = common::broadcast_field;

// The compared fields, in the order of the stored record.
constexpr std::array<FieldSpan, 6> compared_fields = {field::freq_mhz,   field::title,
                                                      field::start_time, field::detail_1,
                                                      field::detail_2,   field::notes};

// A table at most two thirds full keeps the runs of taken slots short.
constexpr std::size_t slots_per_record_numerator = 3;
constexpr std::size_t slots_per_record_denominator = 2;
constexpr std::size_t smallest_table = 16;

std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  // The product carries changes only towards higher bits; the shift brings them back down for the
  // next word.
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 32);
}

// 32 bits of a 64-bit hash of the compared fields, taken eight bytes at a time.
std::uint32_t fields_hash(const common::StoredBroadcast& stored) {
  std::uint64_t hash = 0;
  for (const FieldSpan& span : compared_fields) {
    const std::uint8_t* bytes = stored.data() + span.offset;
    std::size_t at = 0;
    for (; at + 8 <= span.width; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + at, 8);
      hash = mix(hash, word);
    }
    // Zeroed because the copy fills only the bytes left over, from 0 to 7; equal fields must give
    // equal hashes.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + at, span.width - at);
    hash = mix(hash, tail);
  }
  // The final mix of MurmurHash3, so that every bit of the fields reaches the top bits.
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ull;
  hash ^= hash >> 33;
  return static_cast<std::uint32_t>(hash >> 32);
}

// The slot where the search for a hash begins: the hash scaled to the table's size.
std::size_t first_slot(std::uint32_t hash, std::size_t slot_count) {
  // The result stays below slot_count: hash 0x80000000 with 16 slots gives slot 8.
  return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * slot_count) >> 32);
}

std::size_t next_slot(std::size_t slot, std::size_t slot_count) {
  return slot + 1 == slot_count ? 0 : slot + 1;
}

// Needs at least one free slot, or the loop would not end. Entries with equal hashes each take
// their own slot.
void place(std::vector<DuplicateIndex::Slot>& slots, DuplicateIndex::Slot entry) {
  std::size_t slot = first_slot(entry.hash, slots.size());
  while (slots[slot].record_number != 0) slot = next_slot(slot, slots.size());
  slots[slot] = entry;
}

// A slot depends on the table's size, so entries are placed anew, from their stored hashes and
// without reading the database.
void rebuild(DuplicateIndex& index, std::size_t slot_count) {
  std::vector<DuplicateIndex::Slot> slots(slot_count);
  for (const DuplicateIndex::Slot& entry : index.slots) {
    if (entry.record_number != 0) place(slots, entry);
  }
  index.slots = std::move(slots);
}

// The division rounds down and the added 3 makes up for it: 11 records give 5 * 3 + 3 = 18 slots.
// The result always exceeds `records`, which keeps a slot free.
std::size_t slots_for(std::size_t records) {
  return std::max(smallest_table,
                  records / slots_per_record_denominator * slots_per_record_numerator +
                      slots_per_record_numerator);
}

bool same_fields(const common::StoredBroadcast& stored, const std::vector<std::uint8_t>& other) {
  return std::all_of(
      compared_fields.begin(), compared_fields.end(), [&](const FieldSpan& span) {
        return std::equal(stored.begin() + static_cast<std::ptrdiff_t>(span.offset),
                          stored.begin() + static_cast<std::ptrdiff_t>(span.offset + span.width),
                          other.begin() + static_cast<std::ptrdiff_t>(span.offset));
      });
}

}  // namespace

void reserve_index(DuplicateIndex& index, std::size_t records) {
  std::size_t slot_count = slots_for(records);
  if (slot_count > index.slots.size()) rebuild(index, slot_count);
}

bool is_duplicate(const DuplicateIndex& index, const NewDatabase& database,
                  const common::StoredBroadcast& record) {
  // An empty table has no slot 0 for the loop to look at.
  if (index.slots.empty()) return false;
  std::uint32_t hash = fields_hash(record);
  std::vector<std::uint8_t> written;
  for (std::size_t slot = first_slot(hash, index.slots.size());
       index.slots[slot].record_number != 0; slot = next_slot(slot, index.slots.size())) {
    const DuplicateIndex::Slot& entry = index.slots[slot];
    // A record that cannot be read counts as no match, and the search goes on.
    if (entry.hash == hash && read_written_record(database, entry.record_number, written) &&
        same_fields(record, written)) {
      return true;
    }
  }
  return false;
}

void add_to_index(DuplicateIndex& index, const common::StoredBroadcast& record,
                  std::int32_t record_number) {
  // Grows before placing, to twice the need, so that rebuilds stay rare: the first record makes 32
  // slots, the twentieth 66.
  if (index.slots.size() < slots_for(index.used + 1)) rebuild(index, 2 * slots_for(index.used + 1));
  place(index.slots, {fields_hash(record), record_number});
  ++index.used;
}

}  // namespace dbimport
