#pragma once
// A broadcast of SW_UPD.DBF cut into segments of at most one clock hour.

#include <array>
#include <cstddef>
#include <string_view>

namespace dbimport {

// Four characters of a time: hours and minutes.
using TimeText = std::array<char, 4>;

inline std::string_view view_of(const TimeText& time) { return {time.data(), time.size()}; }

struct Segment {
  TimeText start_time;
  TimeText end_time;
};

constexpr std::size_t max_segments = 25;

// The segments of one broadcast, held in place: every frequency of an update record is
// written with the same segments.
struct HourlySegments {
  std::array<Segment, max_segments> segments;
  std::size_t count = 0;

  const Segment* begin() const { return segments.data(); }
  const Segment* end() const { return segments.data() + count; }
};

// The segments from the start time to the end time (four characters each: hours and
// minutes). Every segment but the last ends at a full hour; the last one ends at the end
// time, completed with zeros when it has fewer than four characters. An end hour above
// 24 counts as 1, and an end time of 0000 as 2400. At most 25 segments.
HourlySegments hourly_segments(std::string_view start_time, std::string_view end_time);

// An end text whose fourth character is a blank, completed with zeros ("12  " becomes
// "1200"); "2400" becomes "0000".
TimeText complete_end_text(std::string_view text);

}  // namespace dbimport
