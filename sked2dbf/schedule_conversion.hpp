#pragma once
// A whole schedule file, read a piece at a time: the check that it is a schedule at all,
// its broadcast lines read and selected, and the broadcasts merged into update-file
// records. Nothing of a line is kept once it is read but what its record needs, so a
// large schedule costs the memory of its records, not of its text.

#include <cstddef>
#include <functional>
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

// Hears of each line that cannot be read, as it is read.
using ProblemReport = std::function<void(const LineProblem&)>;

struct ScheduleConversion {
  // Set when the file is no schedule (empty, binary, no header, no broadcast line); the
  // records are then empty.
  std::string failure;
  TextEncoding encoding = TextEncoding::windows_1252;
  std::vector<MergedBroadcast> records;
  ScheduleCounts counts;
};

// Reads a schedule from the pieces of its bytes, in order, cut anywhere.
class ScheduleReader {
 public:
  // `encoding` detect takes UTF-8 when the whole file is UTF-8, else Windows-1252.
  ScheduleReader(TextEncoding encoding, const FilterOptions& filter, ProblemReport report);

  // Takes the next bytes; false once the file has shown that it is no schedule, when the
  // rest need not be given.
  bool take(std::string_view bytes);
  // After the last bytes: what the schedule gives.
  ScheduleConversion finish();

 private:
  void take_line(std::string_view line);
  void read_header(std::string_view line);
  void read_broadcast(std::string_view line);

  TextEncoding encoding_;
  FilterOptions filter_;
  ProblemReport report_;
  std::string pending_;  // the start of a line whose end has not come yet
  std::size_t line_number_ = 0;
  bool header_read_ = false;
  bool only_blank_lines_ = true;
  bool all_utf8_ = true;
  BroadcastMerger merger_;
  ScheduleConversion result_;
};

// A schedule whose bytes are all at hand.
ScheduleConversion convert_schedule(std::string_view bytes, TextEncoding encoding,
                                    const FilterOptions& filter, const ProblemReport& report = {});

}  // namespace sked2dbf
