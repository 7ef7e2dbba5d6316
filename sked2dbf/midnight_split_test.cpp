/*
 * Checks split_at_midnight with a table of broadcasts, each row giving start, end, days and the
 * text expected of the parts. parts_of builds an entry, splits it and writes the parts as one
 * string, so a single comparison covers their number, order, times and days.
 */
#include "sked2dbf/midnight_split.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The parts of a broadcast as "START-END DAYS", one after the other.
std::string parts_of(std::string_view start, std::string_view end, std::string_view days) {
  sked2dbf::ScheduleEntry entry;
  entry.khz = "7295";
  entry.start_time = start;
  entry.end_time = end;
  entry.days = days;
  entry.station = "Radio";
  sked2dbf::BroadcastParts parts = sked2dbf::split_at_midnight(entry);
  std::string text;
  // Only the first count elements are parts; a broadcast that is not split leaves the second one
  // unfilled.
  for (std::size_t i = 0; i < parts.count; ++i) {
    const sked2dbf::ScheduleEntry& part = parts.part[i];
    EXPECT_EQ(part.khz, "7295");
    EXPECT_EQ(part.station, "Radio");
    if (i > 0) text += " | ";
    text += std::string(part.start_time) + "-" + std::string(part.end_time) + " " +
            std::string(part.days);
  }
  return text;
}

// Days are counted from Monday as 1, so Su (7) wraps to 1 and Mo,We,Fr (135) becomes 246. An end
// of "0000" gives one part and is not rewritten to "2400".
TEST(MidnightSplit, ABroadcastOverMidnightGoesOnTheNextDaysAfterIt) {
  struct Case {
    const char* start;
    const char* end;
    const char* days;
    const char* parts;
  } cases[] = {
      {"2300", "0100", "Tu-Sa", "2300-2400 Tu-Sa | 0000-0100 34567"},
      {"2330", "0030", "Su", "2330-2400 Su | 0000-0030 1"},
      {"2200", "0200", "Mo,We,Fr", "2200-2400 Mo,We,Fr | 0000-0200 246"},
      {"2330", "0030", "", "2330-2400  | 0000-0030 "},
      {"2330", "0030", "daily", "2330-2400 daily | 0000-0030 daily"},
      {"2330", "0030", "irr", "2330-2400 irr | 0000-0030 irr"},
      {"2300", "0000", "Tu-Sa", "2300-0000 Tu-Sa"},
      {"2300", "2400", "Tu-Sa", "2300-2400 Tu-Sa"},
      {"0000", "2400", "Mo", "0000-2400 Mo"},
      {"1000", "1230", "Mo", "1000-1230 Mo"},
      {"1200", "1200", "Mo", "1200-1200 Mo"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parts_of(c.start, c.end, c.days), c.parts)
        << c.start << "-" << c.end << " " << c.days;
  }
}

}  // namespace
