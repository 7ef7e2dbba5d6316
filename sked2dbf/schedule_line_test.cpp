/*
 * Checks the reading of single schedule lines, calling the header check and the broadcast line
 * parser directly on literal text, with no file involved. Header cases compare the returned fault;
 * line cases compare the fields left in a ScheduleEntry, or the reason given with a refusal.
 * Messages are compared whole, so a reworded one must be changed here too. The entries point into
 * string literals, which outlive them.
 */
#include "sked2dbf/schedule_line.hpp"

#include <gtest/gtest.h>

namespace {

using sked2dbf::ScheduleEntry;

// The header in its two forms, in other cases and spellings of its names, and what a
// refused header says of itself ("" for a header that is read).
TEST(ScheduleLine, ReadsTheHeaderInItsSpellingsAndNamesWhatDoesNotMatch) {
  // Each pair is a line and the fault expected for it. Ten columns are refused by their number, a
  // twelfth by its text, and a wrong name by its place counted from 1, as Sprache in column 6. An
  // empty line still counts as one column.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop", ""},
      {"kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;"
       "Start:60;Stop:60;",
       ""},
      {"KHZ;TIME(UTC);DAYS;ITU;STATION;LNG;TARGET;REMARKS;P;START;STOP", ""},
      {"kHz;Time (UTC);Days;ITU;Station;Language;Target;Remarks;P;Start;Stop", ""},
      {"Freq;time_utc;Day;itu;STATION;lang;Target area;Remark;Pers;Start date;Stop date", ""},
      {"kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start", "10 columns, not 11"},
      {"freq,time,station", "1 column, not 11"},
      {"kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop;Extra",
       "a column after the eleventh: \"Extra\""},
      {"kHz;Time(UTC);Days;ITU;Station;Sprache;Target;Remarks;P;Start;Stop",
       "column 6 is \"Sprache\", not Lng"},
      {"kHz;Time(UTC);Days;Country;Station;Lng;Target;Remarks;P;Start;Stop",
       "column 4 is \"Country\", not ITU"},
      {"6020;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;", "column 1 is \"6020\", not kHz"},
      {"", "1 column, not 11"},
  };
  // A header that is read gives nothing, which value_or turns into the "" of its pair.
  for (auto [line, fault] : cases) {
    EXPECT_EQ(sked2dbf::schedule_header_fault(line).value_or(""), fault) << line;
  }
}

TEST(ScheduleLine, ReadsTheElevenFields) {
  ScheduleEntry entry;
  std::string reason;
  // The blank before 5005.5 must go, and a stop time earlier than the start, as in 2330-0030, is
  // accepted.
  ASSERT_TRUE(sked2dbf::parse_schedule_line(
      " 5005.5;2330-0030;Mo-Fr;E;Radio Exterior Latina;S;Am;Noblejas;6;0301;1031", entry, reason))
      << reason;
  EXPECT_EQ(entry.khz, "5005.5");
  // 5005.5 has an exact binary form, so comparing for equality needs no tolerance.
  EXPECT_EQ(entry.khz_value, 5005.5);
  EXPECT_EQ(entry.start_time, "2330");
  EXPECT_EQ(entry.end_time, "0030");
  EXPECT_EQ(entry.days, "Mo-Fr");
  EXPECT_EQ(entry.itu, "E");
  EXPECT_EQ(entry.station, "Radio Exterior Latina");
  EXPECT_EQ(entry.language, "S");
  EXPECT_EQ(entry.target, "Am");
  EXPECT_EQ(entry.remarks, "Noblejas");
  EXPECT_EQ(entry.persistence, "6");
  EXPECT_EQ(entry.start_date, "0301");
  EXPECT_EQ(entry.stop_date, "1031");
}

// A carriage return inside a line (a file with CR CR LF ends, or a stray one before a
// semicolon) is trimmed from a field as a blank or a tab is, so that "E\r" is still the
// code E, a days field of only it is daily, and such lines merge with their twins.
TEST(ScheduleLine, TrimsCarriageReturnsTabsAndBlanksAroundFields) {
  ScheduleEntry entry;
  std::string reason;
  ASSERT_TRUE(sked2dbf::parse_schedule_line(
      "9650\r;1800-1900\r;\r;\tCHN\r; China Ocean Radio\r ;E\r;SEA\r;\rKashi\r;1\r;;\r", entry,
      reason))
      << reason;
  EXPECT_EQ(entry.khz, "9650");
  EXPECT_EQ(entry.start_time, "1800");
  EXPECT_EQ(entry.days, "");
  EXPECT_EQ(entry.itu, "CHN");
  EXPECT_EQ(entry.station, "China Ocean Radio");
  EXPECT_EQ(entry.language, "E");
  EXPECT_EQ(entry.target, "SEA");
  EXPECT_EQ(entry.remarks, "Kashi");
  EXPECT_EQ(entry.persistence, "1");
  EXPECT_EQ(entry.stop_date, "");
  // The header check trims the same way, after kHz inside the line as well as after Stop at its
  // end.
  EXPECT_EQ(sked2dbf::schedule_header_fault(
                "kHz\r;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r"),
            std::nullopt);
}

TEST(ScheduleLine, AcceptsAnEmptyTwelfthFieldAndTheWholeDay) {
  // The first two lines have a twelfth field, empty and blank; the third has just eleven, with
  // empty remarks, a fractional frequency and a stop at 0000, which is accepted as 2400 is.
  const char* lines[] = {"9650;0000-2400;;CHN;China Ocean Radio;M;SEA;Kashi;1;;;",
                         "9650;0000-2400;;CHN;China Ocean Radio;M;SEA;Kashi;1;;; ",
                         "16.4;2300-0000;;NOR;Noviken Naval Beacon;-CW;Eu;;1;;"};
  for (const char* line : lines) {
    ScheduleEntry entry;
    std::string reason;
    EXPECT_TRUE(sked2dbf::parse_schedule_line(line, entry, reason)) << line << ": " << reason;
  }
}

TEST(ScheduleLine, RefusesLinesThatCannotBeRead) {
  // The first line has ten fields; .5 lacks a digit before its point; 1860 has a minute past 59;
  // 2400 may end a broadcast but not begin one, and 2430 lies past the end of the day. Dates are
  // named as a pair, so 0301 appears beside the 15Oct that spoils it.
  const std::pair<const char*, const char*> cases[] = {
      {"9650;1800-1900;1245;CHN;China Ocean Radio;M;SEA;Kashi;1;", "fewer than eleven fields"},
      {"9650;1800-1900;;CHN;China Ocean Radio;M;SEA;Kashi;1;;;extra",
       "a field after the eleventh: \"extra\""},
      {"abc;1800-1900;;CHN;China Ocean Radio;M;SEA;Kashi;1;;", "bad frequency \"abc\""},
      {";1800-1900;;CHN;China Ocean Radio;M;SEA;Kashi;1;;", "bad frequency \"\""},
      {"96.5.0;1800-1900;;CHN;China;M;SEA;Kashi;1;;", "bad frequency \"96.5.0\""},
      {"-9650;1800-1900;;CHN;China;M;SEA;Kashi;1;;", "bad frequency \"-9650\""},
      {".5;1800-1900;;CHN;China;M;SEA;Kashi;1;;", "bad frequency \".5\""},
      {"9650;2500-2600;;CHN;China;M;SEA;Kashi;1;;", "bad time \"2500-2600\""},
      {"9650;1860-1900;;CHN;China;M;SEA;Kashi;1;;", "bad time \"1860-1900\""},
      {"9650;2400-0100;;CHN;China;M;SEA;Kashi;1;;", "bad time \"2400-0100\""},
      {"9650;2300-2430;;CHN;China;M;SEA;Kashi;1;;", "bad time \"2300-2430\""},
      {"9650;1800;;CHN;China;M;SEA;Kashi;1;;", "bad time \"1800\""},
      {"9650;18:00-19:00;;CHN;China;M;SEA;Kashi;1;;", "bad time \"18:00-19:00\""},
      {"9650;1800-1900;;CHN;China;M;SEA;Kashi;6;1301;;", "bad date \"1301\" to \"\""},
      {"9650;1800-1900;;CHN;China;M;SEA;Kashi;6;0301;15Oct", "bad date \"0301\" to \"15Oct\""},
  };
  for (auto [line, expected] : cases) {
    ScheduleEntry entry;
    std::string reason;
    EXPECT_FALSE(sked2dbf::parse_schedule_line(line, entry, reason)) << line;
    EXPECT_EQ(reason, expected) << line;
  }
}

TEST(ScheduleLine, DatesCountOnlyForCodeSix) {
  ScheduleEntry entry;
  std::string reason;
  // The same 15Oct that refuses a line of code 6 passes here with code 1.
  EXPECT_TRUE(sked2dbf::parse_schedule_line("9650;1800-1900;;CHN;China;M;SEA;Kashi;1;15Oct;", entry,
                                            reason))
      << reason;
}

}  // namespace
