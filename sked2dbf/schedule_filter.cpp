/*
 * Sorts a parsed broadcast into kept or one reason for leaving it out. Frequency is tested first,
 * then inactivity, then dates, and the first test that fails decides, so an entry has one reason
 * at most.
 */
#include "sked2dbf/schedule_filter.hpp"

namespace sked2dbf {
namespace {

constexpr std::string_view inactive_code = "8";
constexpr std::string_view dated_code = "6";

int month_day_value(std::string_view text, int otherwise) {
  // An empty date takes the default; four characters must already be digits, so "0301" gives 301.
  if (text.size() != 4) return otherwise;
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

bool within_dates(int month_day, std::string_view start, std::string_view stop) {
  int first = month_day_value(start, 101), last = month_day_value(stop, 1231);
  if (first <= last) return month_day >= first && month_day <= last;
  // Over the new year either side is enough: 1201 to 0115 holds 1230 and 110, not 116.
  return month_day >= first || month_day <= last;
}

Selection select_entry(const ScheduleEntry& entry, const FilterOptions& options) {
  if (entry.khz_value < options.lowest_khz || entry.khz_value > options.highest_khz) {
    return Selection::out_of_range;
  }
  if (entry.persistence == inactive_code && !options.keep_inactive) return Selection::inactive;
  if (entry.persistence == dated_code && !options.keep_out_of_date &&
      !within_dates(options.month * 100 + options.day, entry.start_date, entry.stop_date)) {
    return Selection::out_of_date;
  }
  return Selection::kept;
}

}  // namespace sked2dbf
