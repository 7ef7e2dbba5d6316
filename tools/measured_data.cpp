/*
 * Turns the lines of the measurement table into MeasuredRow values, stopping at the first line
 * that does not fit. read_measured_rows checks the header and counts lines, read_row splits each
 * line and checks its fields in column order, and position_text rewrites a table position in the
 * editor's form. Numbers go through whole_field, which accepts a field only if the number fills
 * it. A failure travels up as an empty optional plus a reason, to which the reader adds the line
 * number.
 */
#include "tools/measured_data.hpp"

#include <charconv>
#include <cstdio>
#include <istream>

namespace tools {
namespace {

// 12 descriptive columns and 24 hourly ones; the hourly values start at index 12, directly after
// the month.
constexpr std::size_t column_count = 36;
constexpr std::size_t first_hour_column = 12;
constexpr char degree_sign = '\xF8';
constexpr std::string_view header_start = "id,tx_name,rx_name,freq,";

// The fields are views into `line`, so they must not outlive it. A line with n commas gives n + 1
// fields, empty ones included: "a,,b" gives three, and an empty line gives one. Quotes have no
// special meaning, so a name cannot contain a comma.
std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    std::size_t comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

template <typename Number>
bool whole_field(std::string_view text, Number& value) {
  // from_chars stops at the first character that does not belong to the number, so the end is
  // compared as well: "12x" stops after "12" and is refused. `value` may already have been changed
  // by then. Leading blanks and a plus sign are refused too.
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool read_positions(const std::vector<std::string_view>& fields, MeasuredRow& row) {
  std::optional<std::string> texts[] = {
      position_text(fields[4], true), position_text(fields[5], false),
      position_text(fields[6], true), position_text(fields[7], false)};
  // All four texts are checked before the first is stored, so a bad position leaves the row's
  // positions untouched.
  for (const auto& text : texts) {
    if (!text) return false;
  }
  row.transmitter_latitude = *texts[0];
  row.transmitter_longitude = *texts[1];
  row.receiver_latitude = *texts[2];
  row.receiver_longitude = *texts[3];
  return true;
}

// The hourly values: column "h:00" holds UTC hour h, and "24:00" hour 0.
bool read_hours(const std::vector<std::string_view>& fields, MeasuredRow& row) {
  for (std::size_t column = 0; column < row.field_dbuv.size(); ++column) {
    float value = 0;
    if (!whole_field(fields[first_hour_column + column], value)) return false;
    // Column index 0 ("1:00") goes to hour 1, and index 23 ("24:00") to 24 % 24 = 0. An hour
    // holding 99 stays an empty optional, so users of the row need not know the marker.
    if (value != no_value) row.field_dbuv[(column + 1) % row.field_dbuv.size()] = value;
  }
  return true;
}

// One row, or the reason it cannot be read.
std::optional<MeasuredRow> read_row(std::string_view line, std::string& reason) {
  std::vector<std::string_view> fields = split_fields(line);
  // This count must be checked before anything else, because the code below indexes the fields up
  // to 35 without a bounds check.
  if (fields.size() != column_count) {
    reason = std::to_string(fields.size()) + " columns instead of " + std::to_string(column_count);
    return std::nullopt;
  }
  MeasuredRow row;
  row.id = std::string(fields[0]);
  row.transmitter_name = std::string(fields[1]);
  row.receiver_name = std::string(fields[2]);
  row.long_path = row.transmitter_name.ends_with("LP") || row.receiver_name.ends_with("LP");
  // Only the first failing check sets the reason, and the row is returned only if none fails. The
  // distance in fields[8] is not read.
  if (!whole_field(fields[3], row.frequency_mhz) || row.frequency_mhz <= 0) {
    reason = "no frequency in MHz";
  } else if (!read_positions(fields, row)) {
    reason = "a position that is not degrees.minutes and its hemisphere";
  } else if (!whole_field(fields[9], row.sunspot_number) || row.sunspot_number < 0) {
    reason = "no sunspot number";
  } else if (!whole_field(fields[10], row.year)) {
    reason = "no year";
  } else if (!whole_field(fields[11], row.month) || row.month < 1 || row.month > 12) {
    reason = "no month from 1 to 12";
  } else if (!read_hours(fields, row)) {
    reason = "an hourly value that is no number";
  } else {
    return row;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> position_text(std::string_view table_position, bool latitude) {
  std::size_t point = table_position.find('.');
  // After the point come exactly two minute digits and one letter, hence point + 4: in "49.40N"
  // the point is at 2 and the size is 6. "49.4N" has size 5 and is refused.
  if (point == std::string_view::npos || point == 0 || point > 3 ||
      table_position.size() != point + 4) {
    return std::nullopt;
  }
  int degrees = 0, minutes = 0;
  char hemisphere = table_position.back();
  std::string_view letters = latitude ? "NS" : "EW";
  if (!whole_field(table_position.substr(0, point), degrees) ||
      !whole_field(table_position.substr(point + 1, 2), minutes) ||
      letters.find(hemisphere) == std::string_view::npos || minutes >= 60 || degrees < 0 ||
      degrees > (latitude ? 90 : 180)) {
    return std::nullopt;
  }
  char text[16];
  // Both formats give 10 characters, a latitude having a blank where a longitude has its hundreds
  // digit, so text[16] has room to spare.
  std::snprintf(text, sizeof text, latitude ? " %02d%c %02d' %c" : "%03d%c %02d' %c", degrees,
                degree_sign, minutes, hemisphere);
  return std::string(text);
}

std::optional<std::vector<MeasuredRow>> read_measured_rows(std::istream& table,
                                                           std::string& error) {
  std::vector<MeasuredRow> rows;
  std::string line;
  int number = 0;
  while (std::getline(table, line)) {
    ++number;
    // getline removes only the line feed. The carriage return of a CRLF file would otherwise stick
    // to the last hourly field, and "24\r" is not a whole number.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line.starts_with(header_start)) continue;
      error = "line 1: no header line";
      return std::nullopt;
    }
    // Blank lines are skipped but have been counted, so error messages keep the line numbers of
    // the file.
    if (line.empty()) continue;
    std::string reason;
    std::optional<MeasuredRow> row = read_row(line, reason);
    if (!row) {
      error = "line " + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
    rows.push_back(std::move(*row));
  }
  // An empty stream never enters the loop, so its header error is set here. A table with only a
  // header is valid and gives an empty vector.
  if (number == 0) {
    error = "line 1: no header line";
    return std::nullopt;
  }
  return rows;
}

}  // namespace tools
