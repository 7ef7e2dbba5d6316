#include "dbimport/new_database.hpp"

#include "common/data_set.hpp"

namespace dbimport {
namespace {

constexpr auto record_length = static_cast<std::size_t>(common::broadcast_record_length);

void write_pending(NewDatabase& database) {
  if (!database.pending.empty()) database.file.write_run(database.pending_first, database.pending);
  database.pending.clear();
  database.pending_first = database.record_number;
}

}  // namespace

void start_new_database(platform::Disk& disk, NewDatabase& database) {
  disk.remove(common::broadcast_file_name);
  disk.remove(common::index_file_name);
  database.file = disk.open_record(common::broadcast_file_name, common::broadcast_record_length);
  database.pending.reserve(records_per_write * record_length);
}

void write_next_record(NewDatabase& database) {
  database.pending.insert(database.pending.end(), database.record.begin(), database.record.end());
  ++database.record_number;
  if (database.pending.size() >= records_per_write * record_length) write_pending(database);
}

void finish_new_database(NewDatabase& database) {
  write_pending(database);
  database.file.close();
}

bool read_written_record(const NewDatabase& database, std::int32_t record_number,
                         std::vector<std::uint8_t>& bytes) {
  if (record_number < database.pending_first) return database.file.read(record_number, bytes);
  auto at = static_cast<std::size_t>(record_number - database.pending_first) * record_length;
  if (at + record_length > database.pending.size()) return false;
  bytes.assign(database.pending.begin() + static_cast<std::ptrdiff_t>(at),
               database.pending.begin() + static_cast<std::ptrdiff_t>(at + record_length));
  return true;
}

bool passes_time_check(std::string_view time) {
  return !time.empty() && time[0] >= '0' && time[0] <= '2';
}

}  // namespace dbimport
