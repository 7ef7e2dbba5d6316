/*
 * Turns each record of SW_UPD.DBF into broadcast records, one for every hourly segment of every
 * frequency. The header and file size are checked first, so a refused file never starts a new
 * database. For each accepted record the shared fields go into the one buffer, then each frequency
 * sets its tuning command and each segment its times before the buffer is written.
 */
#include "dbimport/sw_update_conversion.hpp"

#include "common/numbers.hpp"
#include "common/update_layouts.hpp"
#include "dbimport/dbf_file.hpp"
#include "dbimport/hourly_segments.hpp"
#include "dbimport/prompt_row.hpp"
#include "dbimport/tuning_command.hpp"
#include "platform/text.hpp"

namespace dbimport {
namespace {

// Offsets in the record of the fields read, and the widths used.
namespace sw_field {
constexpr auto& fields = common::sw_update_fields;
constexpr std::size_t country = common::field_offset(fields, "COUNTRY");  // 9 end the title
constexpr std::size_t station = common::field_offset(fields, "STATION");  // 14 begin it
constexpr std::size_t start_time = common::field_offset(fields, "START");
constexpr std::size_t end_time = common::field_offset(fields, "STOP");
constexpr std::size_t time_width = common::field_width(fields, "START");
constexpr std::size_t language = common::field_offset(fields, "LANGUAGE");
constexpr std::size_t language_width = common::field_width(fields, "LANGUAGE");
constexpr std::size_t frequency = common::field_offset(fields, "FREQ");  // ten of them
constexpr std::size_t frequency_width = common::field_width(fields, "FREQ");
constexpr std::size_t mode = common::field_offset(fields, "MODE");        // ten of them, 1 each
constexpr std::size_t details = common::field_offset(fields, "DETAILS");  // 10 + 10 used
constexpr std::size_t remarks = common::field_offset(fields, "REMARKS");
constexpr std::size_t remarks_width = common::field_width(fields, "REMARKS");
constexpr std::size_t days = common::field_offset(fields, "DAYS");
constexpr std::size_t days_width = common::field_width(fields, "DAYS");
}  // namespace sw_field

constexpr std::string_view version_message = "SW_UPD.DBF File is not Version 3.0";

// The fields that all broadcast records of one update record share.
void fill_shared_fields(common::Bytes record, common::StoredBroadcast& broadcast) {
  namespace field = common::broadcast_field;
  // 14 + 2 + 9 characters make 25: "RADIO NEDERLAND" and "NETHERLANDS" give "RADIO NEDERLAN
  // ,NETHERLAN".
  common::write_field(
      broadcast, field::title,
      {dbf_field(record, sw_field::station, 14), " ,", dbf_field(record, sw_field::country, 9)});
  write_sw_notes(broadcast, dbf_field(record, sw_field::language, sw_field::language_width),
                 dbf_field(record, sw_field::remarks, sw_field::remarks_width));
  common::write_field(broadcast, field::status, "A");
  // The leading characters of the field are not used: "  DAILY" is stored as "DAILY".
  common::write_field(
      broadcast, field::days,
      dbf_field(record, sw_field::days, sw_field::days_width).substr(common::sw_days_first_used));
  common::write_field(broadcast, field::detail_1, dbf_field(record, sw_field::details, 10));
  common::write_field(broadcast, field::detail_2, dbf_field(record, sw_field::details + 10, 10));
}

// The segments of frequency i (1 to 10); false when the frequency is blank or 0, which
// ends the record's frequencies.
bool write_frequency(common::Bytes record, int i, const HourlySegments& segments,
                     std::string_view tune_prefix, NewDatabase& database) {
  // Frequencies count from 1 and offsets from 0, so frequency 3 starts two field widths after the
  // first.
  auto index = static_cast<std::size_t>(i - 1);
  std::string text = sw_frequency_text(dbf_field(
      record, sw_field::frequency + sw_field::frequency_width * index, sw_field::frequency_width));
  // Tested before the buffer is touched. Text that is no number, such as "ABCDE", counts as 0 too.
  if (common::numeric_value(text) == 0.0f) return false;
  common::StoredBroadcast& broadcast = database.record;
  write_tune_command(broadcast, tune_prefix, sw_frequency_mhz(text));
  // Mode letters are one byte each, so the same index finds the letter that belongs to this
  // frequency.
  apply_mode_letter(broadcast, dbf_field(record, sw_field::mode + index, 1)[0]);
  // Only the times differ between the segments of a frequency; the tuning command and the shared
  // fields stay in the buffer from one write to the next.
  for (const Segment& segment : segments) {
    common::write_field(broadcast, common::broadcast_field::start_time,
                        view_of(segment.start_time));
    common::write_field(broadcast, common::broadcast_field::end_time, view_of(segment.end_time));
    write_next_record(database);
  }
  return true;
}

}  // namespace

void write_sw_notes(common::StoredBroadcast& broadcast, std::string_view language,
                    std::string_view remarks) {
  constexpr std::size_t language_width = 10;
  constexpr std::string_view blanks = "          ";
  // Only the start is compared: "Eng/Fr" counts as English, "FR/ENG" does not. A language shorter
  // than three characters is compared as it is.
  std::string_view first_letters = language.substr(0, 3);
  if (platform::upper_case(first_letters) == "ENG") {
    common::write_field(broadcast, common::broadcast_field::notes, remarks.substr(0, 25));
    return;
  }
  std::string_view language_part = language.substr(0, language_width);
  // The language is filled up to 10 characters so that the remarks start at the same place in
  // every note; 10 + 2 + 13 make 25.
  common::write_field(broadcast, common::broadcast_field::notes,
                      {language_part, blanks.substr(0, language_width - language_part.size()), "; ",
                       remarks.substr(0, 13)});
}

std::string sw_frequency_text(std::string_view frequency_field) {
  // The cut comes before the points are removed, so ".9650  " becomes ".9650" and then "9650", one
  // digit short of the usual five.
  std::string text = common::fixed_text(frequency_field, common::sw_frequency_digits);
  if (text.starts_with('.')) std::erase(text, '.');
  return text;
}

std::string sw_frequency_mhz(std::string_view frequency_text) {
  std::string mhz(frequency_text.substr(0, 2));
  mhz += '.';
  // substr(2) throws for a text of fewer than two characters, so short texts skip it.
  if (frequency_text.size() > 2) mhz += frequency_text.substr(2);
  mhz += "00";
  return mhz;
}

void convert_sw_record(common::Bytes record, std::string_view tune_prefix,
                       platform::Console& console, NewDatabase& database) {
  // Both times are checked before anything else, so a record left out moves no spinner, changes no
  // field of the buffer and uses no record number.
  if (!passes_time_check(dbf_field(record, sw_field::start_time, sw_field::time_width)) ||
      !passes_time_check(dbf_field(record, sw_field::end_time, sw_field::time_width))) {
    return;
  }
  // Shown before the first write, so the number on the screen is the one this record's first
  // broadcast will get.
  show_progress(console, database.spinner_phase, database.record_number);
  fill_shared_fields(record, database.record);
  HourlySegments segments =
      hourly_segments(dbf_field(record, sw_field::start_time, sw_field::time_width),
                      dbf_field(record, sw_field::end_time, sw_field::time_width));
  for (int i = 1; i <= sw_frequency_count; ++i) {
    if (!write_frequency(record, i, segments, tune_prefix, database)) return;
  }
}

bool convert_sw_update(platform::Machine& machine, const common::ConfigRecord& config) {
  DbfHeader header = read_dbf_header(machine.disk, sw_update_file);
  // Checked before the contents, since the field offsets hold only for this layout.
  if (header.header_length != sw_update_header_length) {
    show_refusal(machine.console, version_message);
    return false;
  }
  platform::ByteFile update = machine.disk.open_bytes(sw_update_file);
  // Must come before start_new_database: a refusal here leaves no replacement file to remove.
  if (std::optional<std::string> fault = update_file_fault(update, header, sw_record_width)) {
    show_refusal(machine.console, std::string(sw_update_file) + " " + *fault);
    return false;
  }
  NewDatabase database;
  start_new_database(machine.disk, database);
  // A failed write does not stop the loop. The remaining records are still read and shown, but
  // write_next_record drops them, and finish_new_database reports the failure.
  for_each_record(update, header, sw_record_width, [&](common::Bytes record) {
    convert_sw_record(record, config.tune_prefix, machine.console, database);
  });
  return finish_new_database(machine, database);
}

}  // namespace dbimport
