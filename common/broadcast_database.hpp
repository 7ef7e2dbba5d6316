#pragma once
// Reading the broadcast database of the set in use: every record of SWDB.DAT.

#include <cstddef>
#include <functional>
#include <vector>

#include "common/broadcast_record.hpp"
#include "platform/disk.hpp"

namespace common {

// All whole records of SWDB.DAT, in their order (a cut-off last record is left out).
// False when there is no SWDB.DAT or it cannot be read; a missing file is not created.
bool read_broadcast_database(platform::Disk& disk, std::vector<BroadcastRecord>& records);

// Whether a record, as its 121 stored bytes, is wanted.
using BroadcastFilter = std::function<bool(Bytes stored)>;

// The same for the records that `keep` wants, read a block at a time and decoded only when
// wanted, so that a large database costs little more than its reading; `count` is the
// number of whole records of the file.
bool read_broadcast_database(platform::Disk& disk, const BroadcastFilter& keep,
                             std::vector<BroadcastRecord>& records, std::size_t& count);

}  // namespace common
