#pragma once
// What both conversions share: the new SWDB.DAT of the data set in use, the number of the
// next broadcast record, the spinner phase, the one record buffer, and the time check.

#include <cstdint>
#include <string_view>

#include "common/broadcast_record.hpp"
#include "platform/disk.hpp"

namespace dbimport {

struct NewDatabase {
  platform::RecordFile file;
  std::int32_t record_number = 1;
  int spinner_phase = 0;
  // One buffer for the whole conversion: a field that an update record does not set keeps
  // the value of the broadcast record before it.
  common::BroadcastRecord record;
};

// Deletes SWDB.DAT and INDX.DAT (a deletion that fails is skipped) and creates SWDB.DAT
// anew with 121-byte records.
void start_new_database(platform::Disk& disk, NewDatabase& database);
// Writes the buffer under the record number and raises the number; a failed write is
// skipped like every other failing step.
void write_next_record(NewDatabase& database);
// A time of an update record is taken only when it begins with "0", "1" or "2".
bool passes_time_check(std::string_view time);

}  // namespace dbimport
