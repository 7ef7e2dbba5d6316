#pragma once
// Where a broadcast of the database is sent from. sked2dbf keeps the schedule's ITU code
// behind the comma of the title (its characters 17 to 25) and the schedule's remarks,
// which mostly name the transmitter site, in the second detail column (10 characters);
// dbimport copies both into SWDB.DAT. A record that dbimport made from WV_UPD.DBF, or one
// whose codes the tables lack, has no position.

#include <optional>
#include <string>

#include "common/broadcast_record.hpp"
#include "common/transmitter_sites.hpp"
#include "platform/disk.hpp"
#include "propagation/path_geometry.hpp"

namespace wv {

// The ITU code of a record made from a schedule; empty for any other record.
std::string broadcast_itu_code(const common::BroadcastRecord& record);

std::optional<common::GeoPosition> broadcast_transmitter(const common::BroadcastRecord& record);

// The position texts of TEMP.DAT and COM.DAT for a position, rounded to the minute:
// latitude " DD\xF8 MM' N", longitude "DDD\xF8 MM' E", as propchart's position editor
// writes them.
struct PositionTexts {
  std::string latitude;
  std::string longitude;
};
PositionTexts position_texts(const common::GeoPosition& position);

// The position as propchart's model takes it: from the position texts, so that a path
// predicted here is the path propchart charts for the texts written into TEMP.DAT.
propagation::SignedPosition model_position(const common::GeoPosition& position);

// Writes the broadcast's transmitter into TEMP.DAT's transmitter position, where propchart's
// plot dialog charts it; a broadcast without a position leaves the one there. False, with
// `error`, when TEMP.DAT cannot be replaced.
bool write_transmitter_position(platform::Disk& disk, const common::BroadcastRecord& record,
                                std::string& error);

}  // namespace wv
