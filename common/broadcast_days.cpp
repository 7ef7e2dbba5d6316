/*
 * Turns the days text of a broadcast into a set of weekdays and back. The parser walks an
 * upper-cased copy from left to right, taking one day, separator or dash at a time and remembering
 * the last day in case a dash makes it the start of a range. Bit 0 stays clear in the sets built
 * here, and the same modulo step wraps Sunday to Monday in ranges and in the shift to the next
 * day.
 */
#include "common/broadcast_days.hpp"

#include <array>
#include <string>

#include "common/fixed_text.hpp"
#include "platform/text.hpp"

namespace common {
namespace {

struct DayName {
  std::string_view name;
  int day;
};

// Longest first, so that "SAT" is not read as "SA" followed by a "T".
constexpr std::array<DayName, 21> day_names = {{
    {"WEDNESDAY", 3}, {"THURSDAY", 4}, {"SATURDAY", 6}, {"TUESDAY", 2}, {"MONDAY", 1},
    {"FRIDAY", 5},    {"SUNDAY", 7},   {"MON", 1},      {"TUE", 2},     {"WED", 3},
    {"THU", 4},       {"FRI", 5},      {"SAT", 6},      {"SUN", 7},     {"MO", 1},
    {"TU", 2},        {"WE", 3},       {"TH", 4},       {"FR", 5},      {"SA", 6},
    {"SU", 7},
}};

constexpr int no_day = 0;

// The day that begins at `at`, moving past it; no_day when none does.
int next_day(std::string_view text, std::size_t& at) {
  // The caller keeps `at` inside the text. One digit is one day, so "1245" is read as four days.
  if (text[at] >= '1' && text[at] <= '7') return text[at++] - '0';
  for (const DayName& entry : day_names) {
    if (text.substr(at).starts_with(entry.name)) {
      at += entry.name.size();
      return entry.day;
    }
  }
  return no_day;
}

// Both ends must lie in 1 to 7, or the loop would never meet `last`. From 5 to 1 it sets 5, 6, 7,
// then 7 % 7 + 1 = 1 and stops; equal ends set one day.
void mark_range(std::bitset<8>& days, int first, int last) {
  for (int day = first;; day = day % 7 + 1) {
    days.set(static_cast<std::size_t>(day));
    if (day == last) return;
  }
}

}  // namespace

std::optional<std::bitset<8>> named_days(std::string_view text) {
  std::string upper = platform::upper_case(blanks_trimmed(text));
  std::bitset<8> days;
  if (upper.empty() || upper == "DAILY") return days.set().reset(0);
  int previous = no_day;
  bool range = false;
  for (std::size_t at = 0; at < upper.size();) {
    char c = upper[at];
    if (c == ',' || c == ' ') {
      ++at;
      continue;
    }
    if (c == '-') {
      if (previous == no_day || range) return std::nullopt;
      range = true;
      ++at;
      continue;
    }
    int day = next_day(upper, at);
    // One unknown piece rejects the whole text: "15Sep" yields days 1 and 5 first, then fails at
    // "SEP".
    if (day == no_day) return std::nullopt;
    if (range) {
      mark_range(days, previous, day);
    } else {
      days.set(static_cast<std::size_t>(day));
    }
    range = false;
    // The end of a range can start another, so "1-3-5" gives 1 to 5.
    previous = day;
  }
  // A dash still waiting for its end day, or a text of nothing but commas, names no days.
  if (range || days.none()) return std::nullopt;
  return days;
}

std::string day_digits(std::bitset<8> days) {
  std::string digits;
  for (int day = 1; day <= 7; ++day) {
    if (days.test(static_cast<std::size_t>(day))) digits += static_cast<char>('0' + day);
  }
  return digits;
}

std::bitset<8> next_days(std::bitset<8> days) {
  std::bitset<8> next;
  for (int day = 1; day <= 7; ++day) {
    if (days.test(static_cast<std::size_t>(day))) next.set(static_cast<std::size_t>(day % 7 + 1));
  }
  return next;
}

}  // namespace common
