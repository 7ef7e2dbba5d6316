#include "dbimport/hourly_segments.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/numbers.hpp"

namespace dbimport {
namespace {

constexpr int hours_per_day = 24;

int next_hour(int hour) { return hour + 1 > hours_per_day ? 1 : hour + 1; }

// The text cut or padded with blanks to four characters.
TimeText time_text(std::string_view text) {
  TimeText time;
  time.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), time.size()), time.begin());
  return time;
}

// A full hour as the end of a segment: 2400 is "0000", and a "0" goes in front of the
// hours before ten.
TimeText full_hour_end(int cut) {
  if (cut == 2400) return complete_end_text("0000");
  std::array<char, 16> text;
  char* end = text.data();
  if (cut < 959) *end++ = '0';
  end = std::to_chars(end, text.data() + text.size(), cut).ptr;
  return complete_end_text(
      std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

}  // namespace

TimeText complete_end_text(std::string_view end_text) {
  TimeText text = time_text(end_text);
  if (text[3] == ' ') {
    // The hours and tens of minutes that are given; zeros for the rest.
    std::size_t given = text[1] == ' ' ? 1 : text[2] == ' ' ? 2 : 3;
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(given), text.end(), '0');
  }
  if (view_of(text) == "2400") text = time_text("0000");
  return text;
}

HourlySegments hourly_segments(std::string_view start_time, std::string_view end_time) {
  TimeText start = time_text(start_time);
  TimeText end = time_text(end_time);
  auto start_hour = static_cast<int>(common::numeric_value(view_of(start).substr(0, 2)));
  auto end_hour = static_cast<int>(common::numeric_value(view_of(end).substr(0, 2)));
  float end_minutes = common::numeric_value(view_of(end).substr(2, 2));
  if (end_hour > hours_per_day) end_hour = 1;
  float end_value = static_cast<float>(end_hour * 100) + end_minutes;
  if (end_value == 0.0f) end_value = 2400.0f;

  HourlySegments result;
  TimeText segment_start = start;
  int hour = start_hour;
  while (true) {
    int cut = next_hour(hour) * 100;
    auto cut_value = static_cast<float>(cut);
    bool more = std::fabs(end_value - cut_value) >= 100.0f || end_value > cut_value;
    TimeText segment_end = more ? full_hour_end(cut) : complete_end_text(view_of(end));
    result.segments[result.count++] = {segment_start, segment_end};
    if (!more || result.count >= max_segments) return result;
    segment_start = segment_end;
    hour = next_hour(hour);
  }
}

}  // namespace dbimport
