/*
 * Decides which broadcasts are on the air at a given time and sorts them by frequency. Both on_air
 * and on_air_in_database put the start, end and days texts through the same is_on_air, one from
 * decoded records and the other from the stored bytes, and then share the sort. Times are compared
 * as minutes after midnight, and a broadcast running over midnight is counted to the day it began.
 */
#include "wv/on_air.hpp"

#include <algorithm>

#include "common/broadcast_database.hpp"
#include "common/broadcast_days.hpp"
#include "common/numbers.hpp"

namespace wv {
namespace {

constexpr int minutes_per_day = 24 * 60;
constexpr int assumed_length = 60;  // of a record without an end time

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Does not check its input: both characters must be digits, as clock_minutes makes sure before it
// calls.
int two_digits(std::string_view text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// The day of the week the broadcast started on, for a time that may lie after midnight
// in a broadcast that began the evening before.
int start_day(const platform::UtcTime& now, bool began_yesterday) {
  int today = platform::day_of_week(now);
  // The day before, with days numbered 1 to 7: 4 gives 9 % 7 + 1 = 3, and 1 gives 6 % 7 + 1 = 7.
  return began_yesterday ? (today + 5) % 7 + 1 : today;
}

// By frequency, then start time, then the order of the database. Each frequency is read
// once and the records are moved once, into their sorted places.
void sort_by_frequency(std::vector<common::BroadcastRecord>& found) {
  struct Key {
    double frequency;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    // Compared as numbers, so "6.020   " and "06.02000" are the same frequency.
    keys.push_back({common::numeric_value_double(found[i].freq_mhz), i});
  }
  // The comparison reads start times out of found, so the records may be moved only after the
  // sort. Stability keeps the database order of equal keys.
  std::stable_sort(keys.begin(), keys.end(), [&found](const Key& a, const Key& b) {
    if (a.frequency != b.frequency) return a.frequency < b.frequency;
    return found[a.index].start_time < found[b.index].start_time;
  });
  std::vector<common::BroadcastRecord> sorted;
  sorted.reserve(found.size());
  for (const Key& key : keys) sorted.push_back(std::move(found[key.index]));
  found = std::move(sorted);
}

}  // namespace

std::optional<int> clock_minutes(std::string_view text) {
  if (text.size() != 4 || !is_digit(text[0]) || !is_digit(text[1])) return std::nullopt;
  int hours = two_digits(text, 0), minutes = 0;
  // Blanks count only as a pair; "1 30" or "123 " is refused.
  if (text[2] != ' ' || text[3] != ' ') {
    if (!is_digit(text[2]) || !is_digit(text[3])) return std::nullopt;
    minutes = two_digits(text, 2);
  }
  if (hours > 24 || minutes > 59 || (hours == 24 && minutes > 0)) return std::nullopt;
  return hours * 60 + minutes;
}

bool is_on_air(std::string_view start_time, std::string_view end_time, std::string_view days_text,
               const platform::UtcTime& now) {
  std::optional<int> start = clock_minutes(start_time);
  if (!start) return false;
  // The assumed end wraps: a start of 2330 is 1410, and 1470 % 1440 gives 30, which is 0030. An
  // end that is neither blank nor a time puts the record off the air.
  std::optional<int> end = end_time == "    " ? (*start + assumed_length) % minutes_per_day
                                              : clock_minutes(end_time);
  if (!end) return false;
  // Brings 2400, which is 1440, to 0, the same minute as 0000.
  int first = *start % minutes_per_day, last = *end % minutes_per_day;
  int time = now.hour * 60 + now.minute;
  bool over_midnight = last <= first;  // an end at midnight, or start and end the same
  // The end minute itself is off the air. Over midnight the time has to lie in either part: for
  // 2330 to 0030, from 1410 on or before 30.
  bool within = over_midnight ? time >= first || time < last : time >= first && time < last;
  if (!within) return false;
  std::optional<std::bitset<8>> days = common::named_days(days_text);
  // A days text that names no days does not hold the record back.
  if (!days) return true;
  // True just for the part after midnight: at 0010 on a Sunday, a 2330 to 0030 broadcast is tested
  // against Saturday.
  bool began_yesterday = over_midnight && time < last;
  return days->test(static_cast<std::size_t>(start_day(now, began_yesterday)));
}

bool is_on_air(const common::BroadcastRecord& record, const platform::UtcTime& now) {
  return is_on_air(record.start_time, record.end_time, record.days, now);
}

std::vector<common::BroadcastRecord> on_air(const std::vector<common::BroadcastRecord>& records,
                                            const platform::UtcTime& now) {
  std::vector<common::BroadcastRecord> found;
  for (const common::BroadcastRecord& record : records) {
    if (is_on_air(record, now)) found.push_back(record);
  }
  sort_by_frequency(found);
  return found;
}

bool on_air_in_database(platform::Disk& disk, const platform::UtcTime& now,
                        std::vector<common::BroadcastRecord>& found, std::size_t& count) {
  namespace field = common::broadcast_field;
  auto text = [](common::Bytes stored, common::FieldSpan span) {
    // A view into the stored bytes, without a copy; it is used up within the test of that one
    // record.
    return std::string_view(reinterpret_cast<const char*>(stored.data()) + span.offset, span.width);
  };
  bool read = common::read_broadcast_database(
      disk,
      [&](common::Bytes stored) {
        return is_on_air(text(stored, field::start_time), text(stored, field::end_time),
                         text(stored, field::days), now);
      },
      found, count);
  sort_by_frequency(found);
  return read;
}

}  // namespace wv
