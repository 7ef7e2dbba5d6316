#pragma once
// Reading the broadcast database of the set in use: every record of SWDB.DAT.

#include <vector>

#include "common/broadcast_record.hpp"
#include "platform/disk.hpp"

namespace common {

// All whole records of SWDB.DAT, in their order (a cut-off last record is left out).
// False when there is no SWDB.DAT or it cannot be read; a missing file is not created.
bool read_broadcast_database(platform::Disk& disk, std::vector<BroadcastRecord>& records);

}  // namespace common
