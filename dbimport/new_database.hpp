#pragma once
// What both conversions share: the new SWDB.DAT of the data set in use, the number of the
// next broadcast record, the spinner phase, the one record buffer, and the time check.

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/broadcast_record.hpp"
#include "platform/disk.hpp"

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
};

// Deletes SWDB.DAT and INDX.DAT (a deletion that fails is skipped) and creates SWDB.DAT
// anew with 121-byte records.
void start_new_database(platform::Disk& disk, NewDatabase& database);
// Writes the buffer under the record number and raises the number; a failed write is
// skipped like every other failing step.
void write_next_record(NewDatabase& database);
// Puts what is still pending on the disk and closes SWDB.DAT.
void finish_new_database(NewDatabase& database);
// A record written earlier in this conversion, from the disk or from the pending run.
bool read_written_record(const NewDatabase& database, std::int32_t record_number,
                         std::vector<std::uint8_t>& bytes);

// A time of an update record is taken only when it begins with "0", "1" or "2".
bool passes_time_check(std::string_view time);

}  // namespace dbimport
