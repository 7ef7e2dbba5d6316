#include "sked2dbf/midnight_split.hpp"

#include <bitset>
#include <optional>
#include <string>

#include "common/broadcast_days.hpp"

namespace sked2dbf {
namespace {

constexpr std::string_view midnight_start = "0000";
constexpr std::string_view midnight_end = "2400";
constexpr std::size_t day_sets = 1 << 8;

bool ends_at_midnight(std::string_view end_time) {
  return end_time == midnight_start || end_time == midnight_end;
}

// The digit form of every set of days, made once, so that an entry can point to it.
std::string_view digits_of(std::bitset<8> days) {
  static const std::array<std::string, day_sets> forms = [] {
    std::array<std::string, day_sets> all;
    for (std::size_t set = 0; set < day_sets; ++set) all[set] = common::day_digits(set);
    return all;
  }();
  return forms[days.to_ulong()];
}

// The days of the part after midnight.
std::string_view days_after_midnight(std::string_view days) {
  std::optional<std::bitset<8>> named = common::named_days(days);
  if (!named || named->count() == 7) return days;
  return digits_of(common::next_days(*named));
}

}  // namespace

BroadcastParts split_at_midnight(const ScheduleEntry& entry) {
  BroadcastParts parts;
  parts.part[0] = entry;
  if (ends_at_midnight(entry.end_time) || entry.end_time >= entry.start_time) {
    parts.count = 1;
    return parts;
  }
  parts.part[0].end_time = midnight_end;
  parts.part[1] = entry;
  parts.part[1].start_time = midnight_start;
  parts.part[1].days = days_after_midnight(entry.days);
  parts.count = 2;
  return parts;
}

}  // namespace sked2dbf
