#include "dbimport/hourly_segments.hpp"

#include <cmath>

#include "common/fixed_text.hpp"
#include "common/numbers.hpp"

namespace dbimport {
namespace {

constexpr int hours_per_day = 24;

int next_hour(int hour) { return hour + 1 > hours_per_day ? 1 : hour + 1; }

// A full hour as the end of a segment: 2400 is "0000", and a "0" goes in front of the
// hours before ten.
std::string full_hour_text(int cut) {
  if (cut == 2400) return "0000";
  std::string digits = std::to_string(cut);
  return cut < 959 ? "0" + digits : digits;
}

}  // namespace

std::string complete_end_text(std::string_view end_text) {
  std::string text = common::fixed_text(end_text, 4);
  if (text[3] == ' ') {
    if (text[1] == ' ') {
      text = text.substr(0, 1) + "000";
    } else if (text[2] == ' ') {
      text = text.substr(0, 2) + "00";
    } else {
      text = text.substr(0, 3) + "0";
    }
  }
  return text == "2400" ? "0000" : text;
}

std::vector<Segment> hourly_segments(std::string_view start_time, std::string_view end_time) {
  std::string start = common::fixed_text(start_time, 4);
  std::string end = common::fixed_text(end_time, 4);
  auto start_hour = static_cast<int>(common::numeric_value(start.substr(0, 2)));
  auto end_hour = static_cast<int>(common::numeric_value(end.substr(0, 2)));
  float end_minutes = common::numeric_value(end.substr(2, 2));
  if (end_hour > hours_per_day) end_hour = 1;
  float end_value = static_cast<float>(end_hour * 100) + end_minutes;
  if (end_value == 0.0f) end_value = 2400.0f;

  std::vector<Segment> segments;
  std::string segment_start = start;
  int hour = start_hour;
  while (true) {
    int cut = next_hour(hour) * 100;
    auto cut_value = static_cast<float>(cut);
    bool more = std::fabs(end_value - cut_value) >= 100.0f || end_value > cut_value;
    std::string segment_end = complete_end_text(more ? full_hour_text(cut) : end);
    segments.push_back({segment_start, segment_end});
    if (!more || segments.size() >= static_cast<std::size_t>(max_segments)) return segments;
    segment_start = segment_end;
    hour = next_hour(hour);
  }
}

}  // namespace dbimport
