#pragma once
// A whole schedule file, read: the check that it is a schedule at all, its broadcast
// lines read and selected, and the broadcasts merged into update-file records.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sked2dbf/broadcast_merge.hpp"
#include "sked2dbf/schedule_filter.hpp"
#include "sked2dbf/schedule_line.hpp"
#include "sked2dbf/text_encoding.hpp"

namespace sked2dbf {

struct ScheduleCounts {
  std::size_t lines_read = 0;  // broadcast lines, not the header nor empty lines
  std::size_t unreadable = 0;
  std::size_t out_of_range = 0;
  std::size_t inactive = 0;
  std::size_t out_of_date = 0;
};

struct LineProblem {
  std::size_t line = 0;  // counted from 1, the header included
  std::string reason;
};

struct ScheduleConversion {
  // Set when the file is no schedule (empty, binary, no header, no broadcast line); the
  // rest is then empty.
  std::string failure;
  TextEncoding encoding = TextEncoding::windows_1252;
  std::vector<ScheduleEntry> entries;  // the selected ones
  std::vector<MergedBroadcast> records;
  std::vector<LineProblem> problems;
  ScheduleCounts counts;
};

// `encoding` detect takes UTF-8 when the whole file is UTF-8, else Windows-1252. The
// entries point into `bytes`, which must outlive the result.
ScheduleConversion convert_schedule(std::string_view bytes, TextEncoding encoding,
                                    const FilterOptions& filter);

}  // namespace sked2dbf
