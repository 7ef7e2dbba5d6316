/*
 * Checks parsing, weekdays, the date text, minute arithmetic and the SUITE_NOW override against
 * fixed dates. Several tests build their times with parse_utc_time and dereference the result
 * unchecked, so they depend on the parser accepting those texts. The override test changes the
 * environment of the process and removes the variable again at its end.
 */
#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

using platform::parse_utc_time;

TEST(Clock, ReadsATimeOfTheSuiteForm) {
  std::optional<platform::UtcTime> time = parse_utc_time("2026-12-30T18:05");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->year, 2026);
  EXPECT_EQ(time->month, 12);
  EXPECT_EQ(time->day, 30);
  EXPECT_EQ(time->hour, 18);
  EXPECT_EQ(time->minute, 5);
}

TEST(Clock, RefusesWhatIsNoTime) {
  // The cases break the length, the separator, the hour, the minute, the month, the day, the
  // earliest year or the rule that only digits stand in a number.
  const char* cases[] = {"",
                         "2026-12-30",
                         "2026-12-30 18:05",
                         "2026-12-30T18:05Z",
                         "2026-12-30T24:00",
                         "2026-12-30T23:60",
                         "2026-13-01T00:00",
                         "2026-00-01T00:00",
                         "2026-02-29T00:00",
                         "2026-04-31T00:00",
                         "1899-12-31T00:00",
                         "2026-1a-30T18:05",
                         "+026-12-30T18:05"};
  for (const char* text : cases) EXPECT_FALSE(parse_utc_time(text)) << text;
  // 2024 is a leap year because it divides by 4 and 2000 because it divides by 400; 1900 divides
  // by 100 but not by 400 and has no 29 February.
  EXPECT_TRUE(parse_utc_time("2024-02-29T00:00"));
  EXPECT_TRUE(parse_utc_time("2000-02-29T23:59"));
  EXPECT_FALSE(parse_utc_time("1900-02-29T00:00"));
}

TEST(Clock, DayOfWeekCountsFromMonday) {
  // 2027-01-03 is a Sunday and must give 7, not 0; being in January, it also goes through the step
  // that counts with the year before.
  const std::pair<const char*, int> cases[] = {{"2026-12-28T00:00", 1}, {"2026-12-30T00:00", 3},
                                               {"2027-01-03T00:00", 7}, {"2024-02-29T12:00", 4},
                                               {"2000-01-01T00:00", 6}, {"1996-06-15T00:00", 6}};
  for (auto [text, day] : cases)
    EXPECT_EQ(platform::day_of_week(*parse_utc_time(text)), day) << text;
}

TEST(Clock, DateTextIsTheSystemDateForm) {
  EXPECT_EQ(platform::date_text(*parse_utc_time("2027-01-03T09:30")), "01-03-2027");
}

TEST(Clock, MinutesLaterCrossesHoursDaysAndYears) {
  struct Case {
    const char* from;
    long minutes;
    const char* to;
  };
  // The same 60 minutes from 23:30 on 28 February lead to 29 February in 2024 and to 1 March in
  // 2023.
  const Case cases[] = {
      {"2026-12-30T18:59", 1, "2026-12-30T19:00"},   {"2026-12-31T23:59", 1, "2027-01-01T00:00"},
      {"2024-02-28T23:30", 60, "2024-02-29T00:30"},  {"2023-02-28T23:30", 60, "2023-03-01T00:30"},
      {"2027-01-01T00:00", -1, "2026-12-31T23:59"},  {"2026-06-15T12:00", 0, "2026-06-15T12:00"},
      {"2026-06-15T12:00", 1440, "2026-06-16T12:00"},
  };
  for (const Case& c : cases) {
    platform::UtcTime later = platform::minutes_later(*parse_utc_time(c.from), c.minutes);
    char text[20];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", later.year, later.month, later.day,
                  later.hour, later.minute);
    EXPECT_EQ(std::string(text), c.to) << c.from << " + " << c.minutes;
  }
}

TEST(Clock, OverrideComesFromTheEnvironment) {
  std::optional<platform::UtcTime> now;
  std::string error;
  ::unsetenv("SUITE_NOW");
  EXPECT_TRUE(platform::clock_override_from_environment(now, error));
  EXPECT_FALSE(now);
  ::setenv("SUITE_NOW", "2026-06-01T23:30", 1);
  EXPECT_TRUE(platform::clock_override_from_environment(now, error));
  ASSERT_TRUE(now);
  EXPECT_EQ(now->hour, 23);
  ::setenv("SUITE_NOW", "tomorrow", 1);
  // A wrong value is a failure, unlike a missing one, and the message quotes it.
  EXPECT_FALSE(platform::clock_override_from_environment(now, error));
  EXPECT_EQ(error, "SUITE_NOW=tomorrow is no UTC time of the form YYYY-MM-DDTHH:MM");
  ::unsetenv("SUITE_NOW");
}

}  // namespace
