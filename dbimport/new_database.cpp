/*
 * Builds the new SWDB.DAT: records gather in a pending run in memory, go to a replacement file 256
 * at a time, and the finished file takes the old one's place. The calls come in the order
 * start_new_database, write_next_record for each record, finish_new_database. An error text in
 * failure turns the writes in between into no-ops and makes the last step discard the replacement.
 */
#include "dbimport/new_database.hpp"

#include <limits>

#include "common/data_set.hpp"
#include "dbimport/prompt_row.hpp"

namespace dbimport {
namespace {

constexpr auto record_length = static_cast<std::size_t>(common::broadcast_record_length);

void write_pending(NewDatabase& database) {
  if (!database.pending.empty() && database.failure.empty() &&
      !database.file.write_run(database.pending_first, database.pending)) {
    database.failure = database.file.last_error();
  }
  // The number is already raised here: after the first 256 records both numbers are 257, so record
  // n lies n - pending_first records into the run.
  database.pending.clear();
  database.pending_first = database.record_number;
}

}  // namespace

void start_new_database(platform::Disk& disk, NewDatabase& database) {
  database.file =
      disk.create_replacement(common::broadcast_file_name, common::broadcast_record_length);
  if (!database.file.is_open()) database.failure = disk.last_error();
  database.pending.reserve(records_per_write * record_length);
}

void write_next_record(NewDatabase& database) {
  // The record number is the spinner's count and the duplicate index's key: it stops at
  // the largest number it can hold.
  if (database.record_number == std::numeric_limits<std::int32_t>::max()) {
    database.failure = "more records than a database can number";
  }
  if (!database.failure.empty()) return;
  database.pending.insert(database.pending.end(), database.record.begin(), database.record.end());
  ++database.record_number;
  // Each call adds one record, so the run is written at exactly 256 and never outgrows the
  // reserved space.
  if (database.pending.size() >= records_per_write * record_length) write_pending(database);
}

bool finish_new_database(platform::Machine& machine, NewDatabase& database) {
  write_pending(database);
  if (database.failure.empty() &&
      !machine.disk.commit_replacement(database.file, common::broadcast_file_name,
                                       {std::string(common::index_file_name)})) {
    database.failure = machine.disk.last_error();
  }
  if (!database.failure.empty()) {
    // Closed before the removal, because some systems refuse to delete an open file.
    database.file.close();
    machine.disk.remove_replacement(common::broadcast_file_name);
    show_refusal(machine.console,
                 "SWDB.DAT not rebuilt (" + database.failure + "); the old database is kept");
    return false;
  }
  return true;
}

bool read_written_record(const NewDatabase& database, std::int32_t record_number,
                         std::vector<std::uint8_t>& bytes) {
  if (record_number < database.pending_first) return database.file.read(record_number, bytes);
  // With pending_first 257, record 258 starts one record length into the run.
  auto at = static_cast<std::size_t>(record_number - database.pending_first) * record_length;
  if (at + record_length > database.pending.size()) return false;
  bytes.assign(database.pending.begin() + static_cast<std::ptrdiff_t>(at),
               database.pending.begin() + static_cast<std::ptrdiff_t>(at + record_length));
  return true;
}

// The empty test must come first, as time[0] needs a character.
bool passes_time_check(std::string_view time) {
  return !time.empty() && time[0] >= '0' && time[0] <= '2';
}

}  // namespace dbimport
