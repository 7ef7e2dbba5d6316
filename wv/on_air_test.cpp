/*
 * Tests the reading of clock texts, the time window, the days and the sort order, mostly as tables
 * of cases. Records are built with just the four fields that matter here, and times are written as
 * text and parsed. The window cases use daily records, so the time alone decides; the days cases
 * then vary the days text and the date.
 */
#include "wv/on_air.hpp"

#include <gtest/gtest.h>

namespace {

// The texts are stored as given, without padding, so a caller writes them at full width; a missing
// end has to be four blanks to be recognised.
common::BroadcastRecord record(std::string freq, std::string start, std::string end,
                               std::string days = "DAILY  ") {
  common::BroadcastRecord r;
  r.freq_mhz = std::move(freq);
  r.start_time = std::move(start);
  r.end_time = std::move(end);
  r.days = std::move(days);
  return r;
}

// The result is used without a check, so the text must be one that parse_utc_time accepts.
platform::UtcTime at(const char* text) { return *platform::parse_utc_time(text); }

TEST(OnAir, ClockMinutes) {
  // 24 is taken as an hour with no minutes only: "2400" is 1440 but "2401" is refused. "1 30"
  // fails because one blank is no substitute for two, and "123" because of its length.
  const std::pair<const char*, std::optional<int>> cases[] = {{"0000", 0},
                                                              {"1830", 1110},
                                                              {"2400", 1440},
                                                              {"12  ", 720},
                                                              {"2359", 1439},
                                                              {"2401", std::nullopt},
                                                              {"2500", std::nullopt},
                                                              {"1260", std::nullopt},
                                                              {"    ", std::nullopt},
                                                              {"1 30", std::nullopt},
                                                              {"ab00", std::nullopt},
                                                              {"123", std::nullopt}};
  for (auto [text, minutes] : cases) EXPECT_EQ(wv::clock_minutes(text), minutes) << text;
}

// The start minute is on and the end minute is off: 1830 to 1925 holds at 19:24 but not at 19:25.
// Equal start and end mean the whole day. A blank end gives one hour, also over midnight, so 2330
// is still on at 00:29. A start or end that cannot be read keeps the record off.
TEST(OnAir, TimeLiesFromStartToEnd) {
  struct Case {
    const char* start;
    const char* end;
    const char* now;
    bool on;
  };
  // 2026-12-30 is a Wednesday.
  const Case cases[] = {
      {"1830", "1925", "2026-12-30T18:30", true},  {"1830", "1925", "2026-12-30T19:24", true},
      {"1830", "1925", "2026-12-30T19:25", false}, {"1830", "1925", "2026-12-30T18:29", false},
      {"2330", "0030", "2026-12-30T23:45", true},  {"2330", "0030", "2026-12-30T00:15", true},
      {"2330", "0030", "2026-12-30T00:30", false}, {"2330", "0030", "2026-12-30T12:00", false},
      {"2300", "0000", "2026-12-30T23:59", true},  {"2300", "0000", "2026-12-30T00:00", false},
      {"2300", "2400", "2026-12-30T23:10", true},  {"0000", "2400", "2026-12-30T13:13", true},
      {"0000", "0000", "2026-12-30T05:00", true},  {"0000", "0100", "2026-12-30T00:00", true},
      {"1800", "    ", "2026-12-30T18:59", true},  {"1800", "    ", "2026-12-30T19:00", false},
      {"2330", "    ", "2026-12-30T00:29", true},  {"    ", "1900", "2026-12-30T18:00", false},
      {"1800", "19xx", "2026-12-30T18:30", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wv::is_on_air(record("09.65000", c.start, c.end), at(c.now)), c.on)
        << c.start << "-" << c.end << " at " << c.now;
  }
}

// "irr" and "15Sep" name no weekdays, and such a record counts as on whatever the day. The cases
// from 2330 to 0030 pair a date with the evening before: at 00:10 on Sunday the Saturday broadcast
// is on, while at 00:10 on Saturday it is Friday's turn and "Sa" does not match.
TEST(OnAir, DaysIncludeTodayWhereTheTextSaysWhich) {
  struct Case {
    const char* days;
    const char* start;
    const char* end;
    const char* now;
    bool on;
  };
  const Case cases[] = {
      {"Mo-Fr  ", "1800", "1900", "2026-12-30T18:30", true},  // Wednesday
      {"Sa,Su  ", "1800", "1900", "2026-12-30T18:30", false},
      {"Sa,Su  ", "1800", "1900", "2027-01-03T18:30", true},  // Sunday
      {"1245   ", "1800", "1900", "2026-12-31T18:30", true},  // Thursday
      {"1245   ", "1800", "1900", "2026-12-30T18:30", false},
      {"irr    ", "1800", "1900", "2026-12-30T18:30", true},
      {"15Sep  ", "1800", "1900", "2026-12-30T18:30", true},
      // After midnight the broadcast still belongs to the day it began on.
      {"Sa     ", "2330", "0030", "2027-01-03T00:10", true},   // Sunday morning
      {"Sa     ", "2330", "0030", "2027-01-02T00:10", false},  // Saturday morning
      {"Sa     ", "2330", "0030", "2027-01-02T23:40", true},
      {"Mo     ", "2330", "0030", "2026-12-28T00:10", false},  // Monday morning, from Sunday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wv::is_on_air(record("09.65000", c.start, c.end, c.days), at(c.now)), c.on)
        << c.days << " " << c.start << "-" << c.end << " at " << c.now;
  }
}

TEST(OnAir, SortsByFrequencyThenStart) {
  // The records are out of order on purpose. Three share one frequency, one of them written "6.020
  // ", which would come after "15.24000" if the texts were compared.
  std::vector<common::BroadcastRecord> records = {
      record("15.24000", "1800", "1900"), record("06.02000", "1830", "1925"),
      record("09.65000", "1700", "1900"), record("06.02000", "1800", "1900"),
      record("09.89500", "1000", "1100"), record("6.020   ", "1840", "    "),
  };
  // At 18:40 the 1000 to 1100 record drops out, and the one starting at 1840 without an end is in
  // its first minute.
  std::vector<common::BroadcastRecord> found = wv::on_air(records, at("2026-12-30T18:40"));
  std::vector<std::string> order;
  for (const auto& r : found) order.push_back(r.freq_mhz + " " + r.start_time);
  // The wide gap in "6.020    1840" is the field's three blanks and the separator.
  EXPECT_EQ(order, (std::vector<std::string>{"06.02000 1800", "06.02000 1830", "6.020    1840",
                                             "09.65000 1700", "15.24000 1800"}));
}

}  // namespace
