#pragma once
// One line of the semicolon-separated broadcast schedule: eleven fields, kHz, time UTC
// as HHMM-HHMM, days, ITU country code, station, language, target area, remarks
// (mostly the transmitter site), persistence code, start and stop date as MMDD.

#include <optional>
#include <string>
#include <string_view>

namespace sked2dbf {

constexpr int schedule_field_count = 11;

// The fields of a line without their surrounding blanks, as bytes of the input encoding.
// They point into the line, whose text must outlive the entry.
struct ScheduleEntry {
  std::string_view khz;  // a decimal number: "9650", "5005.5", "16.4"
  double khz_value = 0;
  std::string_view start_time;  // "HHMM"
  std::string_view end_time;    // "HHMM"; "2400" is the end of the day
  std::string_view days;        // "" is daily
  std::string_view itu;
  std::string_view station;
  std::string_view language;
  std::string_view target;
  std::string_view remarks;
  std::string_view persistence;
  std::string_view start_date;  // "MMDD" or ""
  std::string_view stop_date;
};

// Nothing when the line is the schedule's header: the eleven column names
// kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop, each perhaps with its
// column width (kHz:75), compared without regard to case, blanks and punctuation, and
// with the common other spellings of a name ("Language" for Lng, "Freq" for kHz); empty
// fields may follow. Otherwise what does not match: 'column 6 is "Sprache", not Lng'.
std::optional<std::string> schedule_header_fault(std::string_view line);

// Reads a broadcast line (without its line end). False, with `reason` saying why, for
// fewer than eleven fields, a non-empty field after the eleventh, a bad time, a bad
// frequency, or a bad date in a line whose persistence code 6 makes the dates count.
bool parse_schedule_line(std::string_view line, ScheduleEntry& entry, std::string& reason);

}  // namespace sked2dbf
