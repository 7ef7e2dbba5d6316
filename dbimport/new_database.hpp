#pragma once
// What both conversions share: the new SWDB.DAT of the data set in use, the number of the
// next broadcast record, the spinner phase, the one record buffer, and the time check.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/broadcast_record.hpp"
#include "platform/machine.hpp"

namespace dbimport {

// Records go to the disk in runs of this many: one write per record made the disk calls
// the larger part of an import.
constexpr std::size_t records_per_write = 256;

struct NewDatabase {
  platform::RecordFile file;
  std::int32_t record_number = 1;
  int spinner_phase = 0;
  // One buffer for the whole conversion, in the stored form that the conversions write
  // their fields into: a field that an update record does not set keeps the value of the
  // broadcast record before it.
  common::StoredBroadcast record = common::blank_broadcast();
  // Records from number pending_first on, written but not yet on the disk.
  std::vector<std::uint8_t> pending;
  std::int32_t pending_first = 1;
  // Why the new database cannot be used (a full disk); empty while every write worked.
  std::string failure;
};

// The new SWDB.DAT is built in a file of its own beside the old one, which stays as it is
// until the new one is complete: an import stopped at any moment leaves the old database.
void start_new_database(platform::Disk& disk, NewDatabase& database);
// Writes the buffer under the record number and raises the number. After a failed write
// nothing more is written: the new database is incomplete and will not be used.
void write_next_record(NewDatabase& database);
// Puts what is still pending on the disk. When every write worked, the new SWDB.DAT is
// synced and replaces the old one, and INDX.DAT, the old one's index, is deleted (a crash
// in between leaves that to the next program); otherwise the new file is
// removed, the old SWDB.DAT and INDX.DAT stay, and row 9 says why. True when replaced.
bool finish_new_database(platform::Machine& machine, NewDatabase& database);
// A record written earlier in this conversion, from the disk or from the pending run.
bool read_written_record(const NewDatabase& database, std::int32_t record_number,
                         std::vector<std::uint8_t>& bytes);

// A time of an update record is taken only when it begins with "0", "1" or "2".
bool passes_time_check(std::string_view time);

}  // namespace dbimport
