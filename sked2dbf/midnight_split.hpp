#pragma once
// A broadcast that runs over midnight (its end before its start; an end of "0000" or
// "2400" is midnight itself) becomes two: the part up to midnight on the broadcast's days,
// and the part after midnight on the day after each of them. dbimport cuts a broadcast into
// hours but keeps its days on every hour, so without the split the hours after midnight
// would count for the day on which the broadcast started. Days that name no days in a
// form common::named_days reads, and days that are every day, stay as they are on both.

#include <array>
#include <cstddef>

#include "sked2dbf/schedule_line.hpp"

namespace sked2dbf {

struct BroadcastParts {
  std::array<ScheduleEntry, 2> part;
  std::size_t count = 0;
};

// The entry itself, or its part to "2400" and its part from "0000". The days of the second
// part are digits ("34567" for "Tu-Sa") that live as long as the program.
BroadcastParts split_at_midnight(const ScheduleEntry& entry);

}  // namespace sked2dbf
