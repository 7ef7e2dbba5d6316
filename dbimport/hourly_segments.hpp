#pragma once
// A broadcast of SW_UPD.DBF cut into segments of at most one clock hour.

#include <string>
#include <string_view>
#include <vector>

namespace dbimport {

struct Segment {
  std::string start_time;
  std::string end_time;
};

constexpr int max_segments = 25;

// The segments from the start time to the end time (four characters each: hours and
// minutes). Every segment but the last ends at a full hour; the last one ends at the end
// time, completed with zeros when it has fewer than four characters. An end hour above
// 24 counts as 1, and an end time of 0000 as 2400. At most 25 segments.
std::vector<Segment> hourly_segments(std::string_view start_time, std::string_view end_time);

// An end text whose fourth character is a blank, completed with zeros ("12  " becomes
// "1200"); "2400" becomes "0000".
std::string complete_end_text(std::string_view text);

}  // namespace dbimport
