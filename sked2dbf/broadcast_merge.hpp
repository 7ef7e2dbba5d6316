#pragma once
// One update-file record holds up to ten frequencies of one broadcast. Schedule lines that
// differ only in their frequency (same station, country, time, days, language, target and
// remarks) are merged into one record, in the order of their first line; a frequency that
// a record already holds is not repeated.

#include <cstddef>
#include <vector>

#include "sked2dbf/schedule_line.hpp"

namespace sked2dbf {

constexpr std::size_t frequencies_per_record = 10;

// The entries of one record, by their index in the list given to merge_broadcasts; the
// first gives the fields that all of them share.
using MergedBroadcast = std::vector<std::size_t>;

std::vector<MergedBroadcast> merge_broadcasts(const std::vector<ScheduleEntry>& entries);

}  // namespace sked2dbf
