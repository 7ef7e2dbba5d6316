/*
 * Turns text into UTC calendar times of minute precision and back, and does date arithmetic on
 * them. Parsing checks the shape, then the digits, then the ranges, and gives a time only when all
 * three hold. An override from the environment goes through the same parser; when there is none,
 * it is left to the caller to take the system time.
 */
#include "platform/clock.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

// The caller must make sure that from + count lies inside the text. Signs and blanks are refused,
// so "+026" is no year.
bool read_digits(std::string_view text, std::size_t from, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

}  // namespace

std::optional<UtcTime> parse_utc_time(std::string_view text) {
  constexpr std::string_view pattern = "dddd-dd-ddTdd:dd";
  if (text.size() != pattern.size()) return std::nullopt;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != 'd' && text[i] != pattern[i]) return std::nullopt;
  }
  UtcTime time;
  if (!read_digits(text, 0, 4, time.year) || !read_digits(text, 5, 2, time.month) ||
      !read_digits(text, 8, 2, time.day) || !read_digits(text, 11, 2, time.hour) ||
      !read_digits(text, 14, 2, time.minute)) {
    return std::nullopt;
  }
  // The month is tested before days_in_month uses it as an index.
  if (time.year < 1900 || time.month < 1 || time.month > 12 || time.day < 1 ||
      time.day > days_in_month(time.year, time.month) || time.hour > 23 || time.minute > 59) {
    return std::nullopt;
  }
  return time;
}

int day_of_week(const UtcTime& time) {
  // Sakamoto's method: 0 for Sunday.
  constexpr int month_offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, which puts a leap day at the end of the
  // counted year. 2026-12-28 gives 2026 + 506 - 20 + 5 + 4 + 28 = 2549, and 2549 % 7 = 1, a
  // Monday.
  int year = time.month < 3 ? time.year - 1 : time.year;
  int sunday_based =
      (year + year / 4 - year / 100 + year / 400 + month_offsets[time.month - 1] + time.day) % 7;
  return sunday_based == 0 ? 7 : sunday_based;
}

UtcTime minutes_later(const UtcTime& time, long minutes) {
  std::tm utc{};
  utc.tm_year = time.year - 1900;
  utc.tm_mon = time.month - 1;
  utc.tm_mday = time.day;
  utc.tm_hour = time.hour;
  utc.tm_min = time.minute;
  // timegm reads the fields as UTC, so the local time zone has no effect, and adding seconds
  // carries over days, months and years.
  std::time_t later = timegm(&utc) + static_cast<std::time_t>(minutes) * 60;
  gmtime_r(&later, &utc);
  return UtcTime{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min};
}

std::string date_text(const UtcTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", time.month, time.day, time.year);
  return text;
}

bool clock_override_from_environment(std::optional<UtcTime>& now, std::string& error) {
  const char* value = std::getenv(clock_override_variable);
  // Cleared first, so that an unset or a wrong value leaves no earlier time in place.
  now.reset();
  if (value == nullptr || *value == '\0') return true;
  now = parse_utc_time(value);
  if (now) return true;
  error = std::string(clock_override_variable) + "=" + value +
          " is no UTC time of the form YYYY-MM-DDTHH:MM";
  return false;
}

UtcTime system_utc_now() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return UtcTime{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min};
}

}  // namespace platform
