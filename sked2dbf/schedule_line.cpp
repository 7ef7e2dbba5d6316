#include "sked2dbf/schedule_line.hpp"

#include <array>
#include <charconv>
#include <string>

namespace sked2dbf {
namespace {

// The column names of the header as the schedule writes them, and the spellings that are
// read as the same column: compared in lower case, with anything but letters and digits
// left out ("Time (UTC)", "TIME_UTC" and "time(utc)" are one name).
struct ColumnNames {
  std::string_view name;
  std::array<std::string_view, 4> spellings;
};

constexpr std::array<ColumnNames, schedule_field_count> header_columns = {{
    {"kHz", {"khz", "freq", "frequency", "freqkhz"}},
    {"Time(UTC)", {"timeutc", "time", "utc", "utctime"}},
    {"Days", {"days", "day"}},
    {"ITU", {"itu", "itucode"}},
    {"Station", {"station", "stations"}},
    {"Lng", {"lng", "lang", "language", "languages"}},
    {"Target", {"target", "targets", "targetarea", "tgt"}},
    {"Remarks", {"remarks", "remark", "rem"}},
    {"P", {"p", "pers", "persistence"}},
    {"Start", {"start", "startdate", "from"}},
    {"Stop", {"stop", "stopdate", "end", "enddate"}},
}};

// Blanks, tabs and carriage returns around a field are no part of it: a file with CR CR LF
// line ends, or a stray CR before a semicolon, must read as the plain line does.
constexpr std::string_view field_padding = " \t\r";

std::string_view trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(field_padding);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(field_padding);
  return text.substr(first, last - first + 1);
}

// The fields of a line: the first eleven, how many there are, and whether any field after
// the eleventh holds something.
struct Fields {
  std::array<std::string_view, schedule_field_count> field;
  std::size_t count = 0;
  bool more_text = false;
  std::string_view first_more;
};

Fields split_fields(std::string_view line) {
  Fields fields;
  std::size_t start = 0;
  while (true) {
    std::size_t semicolon = line.find(';', start);
    std::string_view field = trimmed(line.substr(start, semicolon - start));
    if (fields.count < schedule_field_count) {
      fields.field[fields.count] = field;
    } else if (!field.empty() && !fields.more_text) {
      fields.more_text = true;
      fields.first_more = field;
    }
    ++fields.count;
    if (semicolon == std::string_view::npos) return fields;
    start = semicolon + 1;
  }
}

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int two_digits(std::string_view text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

bool is_clock_time(std::string_view text, bool may_be_end_of_day) {
  if (text.size() != 4 || !all_digits(text)) return false;
  int hours = two_digits(text, 0), minutes = two_digits(text, 2);
  if (may_be_end_of_day && hours == 24 && minutes == 0) return true;
  return hours <= 23 && minutes <= 59;
}

bool parse_time(std::string_view text, ScheduleEntry& entry) {
  if (text.size() != 9 || text[4] != '-') return false;
  std::string_view start = text.substr(0, 4), end = text.substr(5, 4);
  if (!is_clock_time(start, false) || !is_clock_time(end, true)) return false;
  entry.start_time = start;
  entry.end_time = end;
  return true;
}

// Digits with at most one decimal point, at least one digit before it.
bool parse_frequency(std::string_view text, ScheduleEntry& entry) {
  std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  if (!all_digits(whole) || (point != std::string_view::npos && !all_digits(fraction))) {
    return false;
  }
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, entry.khz_value);
  if (error != std::errc() || stop != end) return false;
  entry.khz = text;
  return true;
}

bool is_month_day(std::string_view text) {
  if (text.empty()) return true;
  if (text.size() != 4 || !all_digits(text)) return false;
  int month = two_digits(text, 0), day = two_digits(text, 2);
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out += text;
  out += '"';
  return out;
}

// The letters and digits of a column name, in lower case.
std::string name_key(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
  }
  return key;
}

bool is_spelling_of(const ColumnNames& column, std::string_view written) {
  std::string key = name_key(written);
  for (std::string_view spelling : column.spellings) {
    if (!spelling.empty() && spelling == key) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> schedule_header_fault(std::string_view line) {
  Fields fields = split_fields(line);
  if (fields.count < header_columns.size()) {
    return std::to_string(fields.count) + (fields.count == 1 ? " column" : " columns") + ", not " +
           std::to_string(header_columns.size());
  }
  if (fields.more_text) return "a column after the eleventh: " + quoted(fields.first_more);
  for (std::size_t i = 0; i < header_columns.size(); ++i) {
    std::string_view written = fields.field[i].substr(0, fields.field[i].find(':'));
    if (!is_spelling_of(header_columns[i], written)) {
      return "column " + std::to_string(i + 1) + " is " + quoted(written) + ", not " +
             std::string(header_columns[i].name);
    }
  }
  return std::nullopt;
}

bool parse_schedule_line(std::string_view line, ScheduleEntry& entry, std::string& reason) {
  Fields split = split_fields(line);
  const auto& fields = split.field;
  if (split.count < schedule_field_count) {
    reason = "fewer than eleven fields";
    return false;
  }
  if (split.more_text) {
    reason = "a field after the eleventh: " + quoted(split.first_more);
    return false;
  }
  if (!parse_frequency(fields[0], entry)) {
    reason = "bad frequency " + quoted(fields[0]);
    return false;
  }
  if (!parse_time(fields[1], entry)) {
    reason = "bad time " + quoted(fields[1]);
    return false;
  }
  entry.days = fields[2];
  entry.itu = fields[3];
  entry.station = fields[4];
  entry.language = fields[5];
  entry.target = fields[6];
  entry.remarks = fields[7];
  entry.persistence = fields[8];
  entry.start_date = fields[9];
  entry.stop_date = fields[10];
  if (entry.persistence == "6" &&
      (!is_month_day(entry.start_date) || !is_month_day(entry.stop_date))) {
    reason = "bad date " + quoted(entry.start_date) + " to " + quoted(entry.stop_date);
    return false;
  }
  return true;
}

}  // namespace sked2dbf
