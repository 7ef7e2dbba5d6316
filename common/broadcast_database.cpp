/*
 * Reads the broadcast file into decoded records in two ways: one overload loads the whole file
 * into memory and decodes every record, the other steps through it with a block reader and decodes
 * what the filter accepts. Both clear the output before anything can fail, so a false return
 * leaves an empty list.
 */
#include "common/broadcast_database.hpp"

#include "common/data_set.hpp"
#include "platform/block_reader.hpp"

namespace common {

bool read_broadcast_database(platform::Disk& disk, std::vector<BroadcastRecord>& records) {
  records.clear();
  // Opening creates a missing file, and WV only reads the database.
  if (!disk.exists(broadcast_file_name)) return false;
  platform::ByteFile file = disk.open_bytes(broadcast_file_name);
  if (!file.is_open()) return false;
  std::int64_t size = file.size();
  if (size < 0) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A short read fails the whole call before any record is decoded.
  if (file.read(0, bytes) != bytes.size()) return false;
  records.reserve(bytes.size() / broadcast_record_length);
  for (std::size_t at = 0; at + broadcast_record_length <= bytes.size();
       at += broadcast_record_length) {
    records.push_back(decode_broadcast(Bytes(bytes).subspan(at, broadcast_record_length)));
  }
  return true;
}

bool read_broadcast_database(platform::Disk& disk, const BroadcastFilter& keep,
                             std::vector<BroadcastRecord>& records, std::size_t& count) {
  records.clear();
  count = 0;
  if (!disk.exists(broadcast_file_name)) return false;
  platform::ByteFile file = disk.open_bytes(broadcast_file_name);
  if (!file.is_open()) return false;
  std::int64_t size = file.size();
  if (size < 0) return false;
  // The division drops a partial last record: 250 bytes give 2 records and 8 bytes left unread.
  count = static_cast<std::size_t>(size) / broadcast_record_length;
  platform::BlockReader reader(file);
  for (std::size_t k = 0; k < count; ++k) {
    Bytes stored = reader.read(static_cast<std::int64_t>(k * broadcast_record_length),
                               broadcast_record_length);
    if (keep(stored)) records.push_back(decode_broadcast(stored));
  }
  return true;
}

}  // namespace common
