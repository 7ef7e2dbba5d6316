#include "sked2dbf/schedule_conversion.hpp"

#include <optional>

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

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string header_failure(std::string_view fault) {
  return "line 1 is not a schedule's header (kHz;Time(UTC);Days;ITU;Station;...): " +
         std::string(fault);
}

}  // namespace

ScheduleReader::ScheduleReader(TextEncoding encoding, const FilterOptions& filter,
                               ProblemReport report)
    : encoding_(encoding), filter_(filter), report_(std::move(report)) {}

bool ScheduleReader::take(std::string_view bytes) {
  while (result_.failure.empty()) {
    std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      // A file without line ends must not be held whole before it shows it is binary; a
      // DOS end mark may still turn out to end the file.
      std::string_view so_far =
          bytes.ends_with(dos_end_of_file) ? bytes.substr(0, bytes.size() - 1) : bytes;
      if (is_binary(so_far)) result_.failure = "binary data, not a schedule";
      pending_ += bytes;
      break;
    }
    if (pending_.empty()) {
      take_line(bytes.substr(0, end));
    } else {
      pending_ += bytes.substr(0, end);
      take_line(pending_);
      pending_.clear();
    }
    bytes.remove_prefix(end + 1);
  }
  return result_.failure.empty();
}

// One line without its LF: a CR before it goes too, the byte order mark of UTF-8 before
// the first line.
void ScheduleReader::take_line(std::string_view line) {
  ++line_number_;
  if (line_number_ == 1 && line.starts_with(utf8_byte_order_mark)) {
    line.remove_prefix(utf8_byte_order_mark.size());
  }
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (is_binary(line)) {
    result_.failure = "binary data, not a schedule";
    return;
  }
  if (encoding_ == TextEncoding::detect && all_utf8_) all_utf8_ = is_utf8(line);
  if (is_blank(line)) return;
  if (!header_read_) {
    read_header(line);
  } else {
    read_broadcast(line);
  }
}

// The first line that is not blank; it must be line 1.
void ScheduleReader::read_header(std::string_view line) {
  only_blank_lines_ = false;
  std::optional<std::string> fault =
      line_number_ == 1 ? schedule_header_fault(line) : schedule_header_fault("");
  if (fault) {
    result_.failure = header_failure(*fault);
    return;
  }
  header_read_ = true;
}

void ScheduleReader::read_broadcast(std::string_view line) {
  ++result_.counts.lines_read;
  ScheduleEntry entry;
  std::string reason;
  if (!parse_schedule_line(line, entry, reason)) {
    ++result_.counts.unreadable;
    if (report_) report_({line_number_, reason});
    return;
  }
  switch (select_entry(entry, filter_)) {
    case Selection::kept: {
      BroadcastParts parts = split_at_midnight(entry);
      for (std::size_t i = 0; i < parts.count; ++i) merger_.add(parts.part[i]);
      break;
    }
    case Selection::out_of_range:
      ++result_.counts.out_of_range;
      break;
    case Selection::inactive:
      ++result_.counts.inactive;
      break;
    case Selection::out_of_date:
      ++result_.counts.out_of_date;
      break;
  }
}

ScheduleConversion ScheduleReader::finish() {
  if (result_.failure.empty() && !pending_.empty()) {
    // The last line, without a line end; a DOS end mark ends the file.
    if (pending_.ends_with(dos_end_of_file)) pending_.pop_back();
    take_line(pending_);
    pending_.clear();
  }
  if (result_.failure.empty() && only_blank_lines_) result_.failure = "the file is empty";
  if (result_.failure.empty() && result_.counts.lines_read == 0) {
    result_.failure = "the schedule has a header but no broadcast lines";
  }
  if (result_.failure.empty()) {
    result_.records = merger_.take_records();
    result_.encoding = encoding_ != TextEncoding::detect ? encoding_
                       : all_utf8_                       ? TextEncoding::utf8
                                                         : TextEncoding::windows_1252;
  } else {
    result_.counts = {};
  }
  return std::move(result_);
}

ScheduleConversion convert_schedule(std::string_view bytes, TextEncoding encoding,
                                    const FilterOptions& filter, const ProblemReport& report) {
  ScheduleReader reader(encoding, filter, report);
  reader.take(bytes);
  return reader.finish();
}

}  // namespace sked2dbf
