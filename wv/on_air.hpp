#pragma once
// Which broadcast records are on the air at a time: the time lies from the record's start
// to its end (an end of "0000" or "2400" is midnight, an end before the start runs over
// midnight), and its days, where the days text names them, include the day. A record
// without an end time (as WV_UPD.DBF gives them) is taken to last one hour.

#include <optional>
#include <string_view>
#include <vector>

#include "common/broadcast_record.hpp"
#include "platform/clock.hpp"
#include "platform/disk.hpp"

namespace wv {

// Minutes after midnight of "HHMM" (hours 00 to 24, minutes 00 to 59) or of "HH" followed
// by blanks; nullopt for any other text.
std::optional<int> clock_minutes(std::string_view text);

bool is_on_air(const common::BroadcastRecord& record, const platform::UtcTime& now);
// The same for the record's start time, end time and days texts.
bool is_on_air(std::string_view start_time, std::string_view end_time, std::string_view days_text,
               const platform::UtcTime& now);

// The records on the air at `now`, sorted by frequency (then start time, then their order
// in the database).
std::vector<common::BroadcastRecord> on_air(const std::vector<common::BroadcastRecord>& records,
                                            const platform::UtcTime& now);

// The records of SWDB.DAT on the air at `now`, sorted the same way, without decoding the
// others; `count` is the number of records of the file. False when there is no SWDB.DAT or
// it cannot be read.
bool on_air_in_database(platform::Disk& disk, const platform::UtcTime& now,
                        std::vector<common::BroadcastRecord>& found, std::size_t& count);

}  // namespace wv
