#pragma once
// Which broadcasts of a schedule go into the update file: those in the frequency range,
// not marked inactive (persistence code 8), and, for code 6, valid today.

#include "sked2dbf/schedule_line.hpp"

namespace sked2dbf {

struct FilterOptions {
  double lowest_khz = 150;
  double highest_khz = 30000;
  bool keep_inactive = false;
  bool keep_out_of_date = false;
  int month = 1;  // today
  int day = 1;
};

enum class Selection { kept, out_of_range, inactive, out_of_date };

Selection select_entry(const ScheduleEntry& entry, const FilterOptions& options);

// True when the day MMDD lies from `start` to `stop` (both "MMDD", "" for the first or
// last day of the year); a start after the stop runs over the new year.
bool within_dates(int month_day, std::string_view start, std::string_view stop);

}  // namespace sked2dbf
