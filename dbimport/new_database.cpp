#include "dbimport/new_database.hpp"

namespace dbimport {

void start_new_database(platform::Disk& disk, NewDatabase& database) {
  disk.remove("SWDB.DAT");
  disk.remove("INDX.DAT");
  database.file = disk.open_record("SWDB.DAT", common::broadcast_record_length);
}

void write_next_record(NewDatabase& database) {
  database.file.write(database.record_number, common::encode_broadcast(database.record));
  ++database.record_number;
}

bool passes_time_check(std::string_view time) {
  return !time.empty() && time[0] >= '0' && time[0] <= '2';
}

}  // namespace dbimport
