#pragma once
// WV's writing of TEMP.DAT, the record it leaves for propchart. Only the fields WV sets
// change: the other bytes of record 1, and whatever the file holds beyond it, are written
// back as they were. The file is replaced whole (a new file beside it, synced, renamed over
// it), so propchart never reads a half-written record.

#include <functional>
#include <string>

#include "common/receiver_state_record.hpp"
#include "platform/disk.hpp"
#include "wv/receiver_monitor.hpp"

namespace wv {

using ReceiverStateChange = std::function<void(common::ReceiverStateRecord&)>;

// Reads record 1 of TEMP.DAT (zero bytes where the file is missing or short), lets
// `change` set its fields and writes the file anew. False, with `error` saying why and the
// file as it was, when it cannot be read or replaced.
bool change_receiver_state(platform::Disk& disk, const ReceiverStateChange& change,
                           std::string& error);

// Writes the receiver's state into status_text while it answers with a frequency the text
// can carry; otherwise TEMP.DAT stays as it is (propchart shows the last known state).
// False, with `error`, when the file cannot be replaced.
bool write_receiver_status(platform::Disk& disk, const ReceiverSnapshot& snapshot,
                           std::string& error);

// Writes the title of the broadcast being listened to into station_name.
bool write_station_name(platform::Disk& disk, const std::string& title, std::string& error);

}  // namespace wv
