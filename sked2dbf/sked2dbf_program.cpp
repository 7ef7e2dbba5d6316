/*
 * Turns a schedule into an update file: options and clock are settled first, the schedule is fed
 * in pieces to a ScheduleReader, and the finished conversion is written record by record. The
 * checks on the output name come before any reading, and the output is opened only once there are
 * records to write, so a refused schedule leaves it alone. Unreadable lines are reported while
 * reading and do not stop the run. The summary goes to the output stream, the faults to the error
 * stream.
 */
#include "sked2dbf/sked2dbf_program.hpp"

#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "common/dbf_writer.hpp"
#include "common/suite_files.hpp"
#include "platform/regular_file.hpp"
#include "platform/replacing_file.hpp"
#include "sked2dbf/schedule_conversion.hpp"
#include "sked2dbf/sw_update_row.hpp"

namespace sked2dbf {
namespace {

constexpr const char* program_name = "sked2dbf";
// Records are written out, and standard input is read, in pieces of about this size.
constexpr std::size_t write_piece = 1 << 20;
constexpr std::size_t read_piece = 1 << 20;

// The schedule operand "-" is standard input.
bool reads_standard_input(const Options& options) { return options.schedule == "-"; }

// The schedule as messages name it.
std::string schedule_name(const Options& options) {
  return reads_standard_input(options) ? "standard input" : options.schedule;
}

// Hands the schedule to the reader a piece at a time. A named schedule is read only when
// it is a regular file: a FIFO would block the open, a directory cannot be read.
bool read_schedule(const Options& options, std::istream& standard_input, ScheduleReader& reader,
                   std::ostream& err) {
  auto take = [&reader](std::string_view piece) { return reader.take(piece); };
  std::string error;
  if (reads_standard_input(options)) {
    std::vector<char> piece(read_piece);
    while (standard_input) {
      // The last read comes up short and sets eof and fail together, so the gcount() bytes are
      // handed over before the loop tests the stream again.
      standard_input.read(piece.data(), static_cast<std::streamsize>(piece.size()));
      auto got = static_cast<std::size_t>(standard_input.gcount());
      // A reader that takes no more ends the loop early. That still counts as read: its verdict
      // comes later from finish(), as schedule.failure.
      if (got > 0 && !take(std::string_view(piece.data(), got))) return true;
    }
    // The loop also ends on a read error, which leaves eof unset and gets a message.
    if (standard_input.eof()) return true;
    error = "cannot read standard input";
  } else if (platform::read_regular_file(options.schedule, take, error)) {
    return true;
  }
  err << program_name << ": " << error << "\n";
  return false;
}

bool write_update_file(const std::string& name, const ScheduleConversion& schedule,
                       const platform::UtcTime& today, std::ostream& err) {
  const dbf::Layout& layout = dbf::sw_update_layout();
  platform::ReplacingFile file;
  // The header carries the number of records, so the conversion must be complete before the first
  // byte is written.
  std::string bytes =
      dbf::encode_header(layout, static_cast<std::int32_t>(schedule.records.size()),
                         dbf::Date{today.year, today.month, today.day}, dbf::code_page_437_driver);
  // Holds the outcome of the steps so far: after a failure no further row is made, nothing more is
  // written and commit() is not reached.
  bool written = file.open(name);
  dbf::Row row;
  for (const MergedBroadcast& record : schedule.records) {
    if (!written) break;
    fill_sw_update_row(record, schedule.encoding, row);
    dbf::append_record(bytes, layout, row);
    // The buffer starts with the header and is emptied when it reaches the piece size, so rows
    // never carry it more than one record past that size.
    if (bytes.size() >= write_piece) {
      written = file.write(bytes);
      bytes.clear();
    }
  }
  bytes += dbf::dbf_end_of_file_mark;
  written = written && file.write(bytes) && file.commit();
  if (!written) err << program_name << ": " << file.error() << "\n";
  return written;
}

void report_summary(const Options& options, const ScheduleConversion& schedule, std::ostream& out) {
  const ScheduleCounts& counts = schedule.counts;
  // Records and skipped lines need not add up to the lines read: two lines merged into one record
  // are two read, one written, none skipped.
  std::size_t left_out = counts.out_of_range + counts.inactive + counts.out_of_date;
  out << schedule_name(options) << ": " << counts.lines_read << " lines read, "
      << schedule.records.size() << " records written to " << options.output << ", "
      << counts.unreadable + left_out << " lines skipped (" << counts.unreadable << " unreadable, "
      << counts.out_of_range << " outside " << options.lowest_khz << "-" << options.highest_khz
      << " kHz, " << counts.inactive << " inactive, " << counts.out_of_date << " out of date)\n";
}

}  // namespace

int convert_to_update_file(const Options& options, const platform::UtcTime& today,
                           std::istream& standard_input, std::ostream& out, std::ostream& err) {
  // This overload of equivalent returns false instead of throwing when the two cannot be compared,
  // as when the output does not exist yet. It compares files, not names, so another path to the
  // schedule is caught too.
  std::error_code error;
  if (!reads_standard_input(options) &&
      std::filesystem::equivalent(options.schedule, options.output, error)) {
    err << program_name << ": " << options.output << " is the schedule itself; not written\n";
    return status_not_written;
  }
  if (common::is_suite_file_name(options.output)) {
    err << program_name << ": " << options.output << " is a file of the suite; not written\n";
    return status_not_written;
  }
  // Only month and day go in, as the MMDD dates of a schedule have no year. The values must stay
  // in the order of the members of FilterOptions.
  FilterOptions filter{options.lowest_khz,       options.highest_khz, options.keep_inactive,
                       options.keep_out_of_date, today.month,         today.day};
  // Unreadable lines are named as they are read.
  ScheduleReader reader(options.encoding, filter, [&](const LineProblem& problem) {
    err << program_name << ": " << schedule_name(options) << ":" << problem.line << ": "
        << problem.reason << "; line skipped\n";
  });
  if (!read_schedule(options, standard_input, reader, err)) return status_not_written;
  ScheduleConversion schedule = reader.finish();
  if (!schedule.failure.empty()) {
    err << program_name << ": " << schedule_name(options) << ": " << schedule.failure << "; "
        << options.output << " not written\n";
    return status_not_written;
  }
  if (schedule.records.empty()) {
    err << program_name << ": " << schedule_name(options) << ": no broadcast to write; "
        << options.output << " not written\n";
    // The summary is printed here too, since its counts show why no line was left to write.
    report_summary(options, schedule, out);
    return status_not_written;
  }
  if (!write_update_file(options.output, schedule, today, err)) return status_not_written;
  report_summary(options, schedule, out);
  return status_written;
}

int convert_to_update_file(const Options& options, const platform::UtcTime& today,
                           std::ostream& out, std::ostream& err) {
  return convert_to_update_file(options, today, std::cin, out, err);
}

int run_sked2dbf(std::span<const char* const> arguments, std::ostream& out, std::ostream& err) {
  platform::CommandLine command_line =
      platform::read_command_line(program_description, arguments, out, err);
  if (command_line.exit_status) return *command_line.exit_status;
  Options options;
  std::string error;
  if (!read_options(command_line, options, error)) {
    return platform::report_usage_fault(program_description, error, err);
  }
  // An override from the environment takes the place of the system clock; one that cannot be read
  // ends the run before the schedule is opened.
  std::optional<platform::UtcTime> now;
  if (!platform::clock_override_from_environment(now, error)) {
    err << program_name << ": " << error << "\n";
    return status_usage;
  }
  return convert_to_update_file(options, now.value_or(platform::system_utc_now()), out, err);
}

}  // namespace sked2dbf
