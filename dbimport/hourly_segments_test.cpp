/*
 * Checks how a broadcast's times are cut at full hours, where the cutting stops and how short end
 * texts are completed. Segments are turned into text such as "1000-1100", so that a whole result
 * compares with one string.
 */
#include "dbimport/hourly_segments.hpp"

#include <gtest/gtest.h>

namespace {

using dbimport::view_of;

std::string segment_text(const dbimport::Segment& segment) {
  return std::string(view_of(segment.start_time)) + "-" + std::string(view_of(segment.end_time));
}

std::string segments_text(std::string_view start, std::string_view end) {
  std::string text;
  // The range ends at `count`, so the unused places of the array stay out of the text.
  for (const auto& segment : dbimport::hourly_segments(start, end)) {
    if (!text.empty()) text += " ";
    text += segment_text(segment);
  }
  return text;
}

// In the last case the hour 25 counts as 1, so the cuts stop after 0100, yet the final segment
// keeps the end text "2530" as given.
TEST(HourlySegments, CutAtEveryFullHour) {
  struct Case {
    std::string_view start, end, segments;
  } cases[] = {
      {"1000", "1230", "1000-1100 1100-1200 1200-1230"},
      {"2330", "0030", "2330-0000 0000-0030"},
      {"1000", "1100", "1000-1100"},
      {"1015", "1100", "1015-1100"},
      {"1015", "1045", "1015-1045"},
      {"0830", "0930", "0830-0900 0900-0930"},
      {"0830", "1000", "0830-0900 0900-1000"},
      {"2300", "0000", "2300-0000"},
      {"2300", "2400", "2300-0000"},
      {"2300", "0100", "2300-0000 0000-0100"},
      // Hours only: the minutes count as 0 and the end text is completed with zeros.
      {"1030", "12  ", "1030-1100 1100-1200"},
      {"1130", "12  ", "1130-1200"},
      {"1130", "123 ", "1130-1200 1200-1230"},
      // An end hour above 24 counts as 1.
      {"2330", "2530", "2330-0000 0000-0100 0100-2530"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(segments_text(c.start, c.end), c.segments) << c.start << "-" << c.end;
  }
}

TEST(HourlySegments, AtMost25Segments) {
  // The end value 2430 lies beyond every cut, and after 2400 the hours start again at 1, so only
  // the limit ends the loop.
  auto segments = dbimport::hourly_segments("0000", "2430");
  ASSERT_EQ(segments.count, 25u);
  EXPECT_EQ(segment_text(segments.segments[0]), "0000-0100");
  EXPECT_EQ(segment_text(segments.segments[23]), "2300-0000");
  EXPECT_EQ(segment_text(segments.segments[24]), "0000-0100");
  EXPECT_EQ(dbimport::hourly_segments("0000", "0000").count, 24u);
}

// The first blank after the first character decides what is kept: "1 3 " loses its 3. Completion
// comes before the test for 2400, so "24  " also becomes "0000".
TEST(HourlySegments, EndTextCompletion) {
  struct Case {
    std::string_view text, completed;
  } cases[] = {
      {"1230", "1230"}, {"12  ", "1200"}, {"123 ", "1230"}, {"1   ", "1000"},
      {"2400", "0000"}, {"24  ", "0000"}, {"1 3 ", "1000"}, {"12", "1200"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(view_of(dbimport::complete_end_text(c.text)), c.completed) << c.text;
  }
}

}  // namespace
