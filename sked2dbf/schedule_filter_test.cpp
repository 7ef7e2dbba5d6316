/*
 * Checks the selection of broadcasts by frequency, persistence code and date, and then the date
 * windows on their own. The entry helper fills just the fields that select_entry reads, and its
 * defaults pass the code and date tests, so a case states only what it is about. Today's date
 * comes from the options and not from a clock, which keeps the results the same on any day.
 */
#include "sked2dbf/schedule_filter.hpp"

#include <gtest/gtest.h>

namespace {

using sked2dbf::Selection;

sked2dbf::ScheduleEntry entry(double khz, std::string_view persistence = "1",
                              std::string_view start = "", std::string_view stop = "") {
  sked2dbf::ScheduleEntry e;
  e.khz_value = khz;
  e.persistence = persistence;
  e.start_date = start;
  e.stop_date = stop;
  return e;
}

TEST(ScheduleFilter, KeepsTheFrequencyRangeWithItsEnds) {
  sked2dbf::FilterOptions options;
  const std::pair<double, Selection> cases[] = {{149.9, Selection::out_of_range},
                                                {150, Selection::kept},
                                                {16.4, Selection::out_of_range},
                                                {30000, Selection::kept},
                                                {30000.5, Selection::out_of_range}};
  for (auto [khz, selection] : cases) {
    EXPECT_EQ(sked2dbf::select_entry(entry(khz), options), selection) << khz;
  }
  // With the lower limit moved to 10, the 16.4 kHz refused above is kept, so the limit comes from
  // the options.
  options.lowest_khz = 10;
  EXPECT_EQ(sked2dbf::select_entry(entry(16.4), options), Selection::kept);
}

TEST(ScheduleFilter, LeavesOutInactiveEntriesUnlessAsked) {
  sked2dbf::FilterOptions options;
  EXPECT_EQ(sked2dbf::select_entry(entry(9650, "8"), options), Selection::inactive);
  options.keep_inactive = true;
  EXPECT_EQ(sked2dbf::select_entry(entry(9650, "8"), options), Selection::kept);
}

TEST(ScheduleFilter, CodeSixCountsOnlyBetweenItsDates) {
  sked2dbf::FilterOptions options;
  // Month and day combine to 1230, which is outside 0301 to 0330 but inside 1201 to 0115, a window
  // that runs over the new year.
  options.month = 12;
  options.day = 30;
  EXPECT_EQ(sked2dbf::select_entry(entry(9650, "6", "0301", "0330"), options),
            Selection::out_of_date);
  EXPECT_EQ(sked2dbf::select_entry(entry(9650, "6", "1201", "0115"), options), Selection::kept);
  // The same dates that shut out code 6 have no effect on code 1.
  EXPECT_EQ(sked2dbf::select_entry(entry(9650, "1", "0301", "0330"), options), Selection::kept);
  options.keep_out_of_date = true;
  EXPECT_EQ(sked2dbf::select_entry(entry(9650, "6", "0301", "0330"), options), Selection::kept);
}

TEST(ScheduleFilter, DateWindows) {
  struct Case {
    int today;
    const char* start;
    const char* stop;
    bool within;
  };
  // The dates of today are numbers without a leading zero, since 0301 would be an octal literal.
  // An empty start counts as 101 and an empty stop as 1231, so two empty dates hold the whole
  // year.
  const Case cases[] = {
      {301, "0301", "0330", true},  {330, "0301", "0330", true},   {331, "0301", "0330", false},
      {228, "0301", "0330", false}, {1230, "1201", "0115", true},  {110, "1201", "0115", true},
      {116, "1201", "0115", false}, {1130, "1201", "0115", false}, {501, "", "0601", true},
      {602, "", "0601", false},     {1231, "0601", "", true},      {531, "0601", "", false},
      {101, "", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sked2dbf::within_dates(c.today, c.start, c.stop), c.within)
        << c.today << " " << c.start << "-" << c.stop;
  }
}

}  // namespace
