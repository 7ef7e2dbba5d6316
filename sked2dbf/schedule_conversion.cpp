#include "sked2dbf/schedule_conversion.hpp"

#include <algorithm>

#include "sked2dbf/midnight_split.hpp"

namespace sked2dbf {
namespace {

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";
constexpr char dos_end_of_file = 0x1A;

// A text file holds no control character but tab and line ends (its final DOS end mark
// is gone before this test).
bool is_binary(std::string_view bytes) {
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F) return true;
  }
  return false;
}

// The next line without its LF or CR LF; false at the end.
bool next_line(std::string_view& bytes, std::string_view& line) {
  if (bytes.empty()) return false;
  std::size_t end = bytes.find('\n');
  line = bytes.substr(0, end);
  bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

void read_line(std::string_view line, std::size_t number, const FilterOptions& filter,
               ScheduleConversion& result) {
  ++result.counts.lines_read;
  ScheduleEntry entry;
  std::string reason;
  if (!parse_schedule_line(line, entry, reason)) {
    ++result.counts.unreadable;
    result.problems.push_back({number, reason});
    return;
  }
  switch (select_entry(entry, filter)) {
    case Selection::kept: {
      BroadcastParts parts = split_at_midnight(entry);
      for (std::size_t i = 0; i < parts.count; ++i) result.entries.push_back(parts.part[i]);
      break;
    }
    case Selection::out_of_range:
      ++result.counts.out_of_range;
      break;
    case Selection::inactive:
      ++result.counts.inactive;
      break;
    case Selection::out_of_date:
      ++result.counts.out_of_date;
      break;
  }
}

}  // namespace

ScheduleConversion convert_schedule(std::string_view bytes, TextEncoding encoding,
                                    const FilterOptions& filter) {
  ScheduleConversion result;
  if (bytes.starts_with(utf8_byte_order_mark)) bytes.remove_prefix(utf8_byte_order_mark.size());
  if (bytes.ends_with(dos_end_of_file)) bytes.remove_suffix(1);
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    result.failure = "the file is empty";
    return result;
  }
  if (is_binary(bytes)) {
    result.failure = "binary data, not a schedule";
    return result;
  }
  result.encoding = encoding == TextEncoding::detect ? detect_encoding(bytes) : encoding;
  std::string_view line;
  next_line(bytes, line);
  if (std::optional<std::string> fault = schedule_header_fault(line)) {
    result.failure =
        "line 1 is not a schedule's header (kHz;Time(UTC);Days;ITU;Station;...): " + *fault;
    return result;
  }
  result.entries.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
                         1);
  for (std::size_t number = 2; next_line(bytes, line); ++number) {
    if (!is_blank(line)) read_line(line, number, filter, result);
  }
  if (result.counts.lines_read == 0) {
    result.failure = "the schedule has a header but no broadcast lines";
    return result;
  }
  result.records = merge_broadcasts(result.entries);
  return result;
}

}  // namespace sked2dbf
