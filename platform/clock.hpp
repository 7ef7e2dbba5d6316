#pragma once
// The clock in UTC. SUITE_NOW=YYYY-MM-DDTHH:MM stands in for it, so that tests and a
// listener planning ahead see the suite at a time of their choosing.

#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.hpp"

namespace platform {

struct UtcTime {
  int year = 1996;
  int month = 6;
  int day = 15;
  int hour = 0;
  int minute = 0;
};

// "YYYY-MM-DDTHH:MM" with a date that exists (1900 to 9999) and a time of 00:00 to 23:59.
std::optional<UtcTime> parse_utc_time(std::string_view text);
// 1 for Monday to 7 for Sunday.
int day_of_week(const UtcTime& time);
// The time `minutes` later (or earlier, when negative).
UtcTime minutes_later(const UtcTime& time, long minutes);
// "MM-DD-YYYY", the form of the system date.
std::string date_text(const UtcTime& time);

// SUITE_NOW from the environment: nullopt when it is not set or empty. False, with
// `error` saying why, when it is set to something that is no such time.
bool clock_override_from_environment(std::optional<UtcTime>& now, std::string& error);
// The system clock's time in UTC.
UtcTime system_utc_now();

}  // namespace platform
