#include "sked2dbf/schedule_line.hpp"

#include <array>
#include <charconv>
#include <vector>

namespace sked2dbf {
namespace {

constexpr std::array<std::string_view, schedule_field_count> header_names = {
    "khz", "time(utc)", "days", "itu", "station", "lng", "target", "remarks", "p", "start", "stop"};

std::string_view trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The fields of the line; more than the schedule has are kept, so that they can be checked.
std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t semicolon = line.find(';', start);
    fields.push_back(trimmed(line.substr(start, semicolon - start)));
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
  entry.start_time = std::string(start);
  entry.end_time = std::string(end);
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
  entry.khz = std::string(text);
  return true;
}

bool is_month_day(std::string_view text) {
  if (text.empty()) return true;
  if (text.size() != 4 || !all_digits(text)) return false;
  int month = two_digits(text, 0), day = two_digits(text, 2);
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

bool is_schedule_header(std::string_view line) {
  std::vector<std::string_view> fields = split_fields(line);
  if (fields.size() < header_names.size()) return false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string_view name = fields[i].substr(0, fields[i].find(':'));
    if (i >= header_names.size()) {
      if (!fields[i].empty()) return false;
      continue;
    }
    if (name.size() != header_names[i].size()) return false;
    for (std::size_t j = 0; j < name.size(); ++j) {
      char c = name[j] >= 'A' && name[j] <= 'Z' ? static_cast<char>(name[j] + 32) : name[j];
      if (c != header_names[i][j]) return false;
    }
  }
  return true;
}

bool parse_schedule_line(std::string_view line, ScheduleEntry& entry, std::string& reason) {
  std::vector<std::string_view> fields = split_fields(line);
  if (fields.size() < schedule_field_count) {
    reason = "fewer than eleven fields";
    return false;
  }
  for (std::size_t i = schedule_field_count; i < fields.size(); ++i) {
    if (!fields[i].empty()) {
      reason = "a field after the eleventh: " + quoted(fields[i]);
      return false;
    }
  }
  if (!parse_frequency(fields[0], entry)) {
    reason = "bad frequency " + quoted(fields[0]);
    return false;
  }
  if (!parse_time(fields[1], entry)) {
    reason = "bad time " + quoted(fields[1]);
    return false;
  }
  entry.days = std::string(fields[2]);
  entry.itu = std::string(fields[3]);
  entry.station = std::string(fields[4]);
  entry.language = std::string(fields[5]);
  entry.target = std::string(fields[6]);
  entry.remarks = std::string(fields[7]);
  entry.persistence = std::string(fields[8]);
  entry.start_date = std::string(fields[9]);
  entry.stop_date = std::string(fields[10]);
  if (entry.persistence == "6" && (!is_month_day(entry.start_date) || !is_month_day(entry.stop_date))) {
    reason = "bad date " + quoted(entry.start_date) + " to " + quoted(entry.stop_date);
    return false;
  }
  return true;
}

}  // namespace sked2dbf
