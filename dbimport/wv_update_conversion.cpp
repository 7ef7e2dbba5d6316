/*
 * Rebuilds SWDB.DAT in one pass over WV_UPD.DBF. The header is checked before the old database is
 * touched; then each record with a valid time is turned into a broadcast in the buffer of
 * NewDatabase, looked up in the duplicate index and, if new, indexed and written. The record
 * number in NewDatabase links an index entry to its place in the new file, so the order of these
 * steps matters.
 */
#include "dbimport/wv_update_conversion.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "common/config_record.hpp"
#include "common/update_layouts.hpp"
#include "dbimport/dbf_file.hpp"
#include "dbimport/prompt_row.hpp"
#include "dbimport/tuning_command.hpp"
#include "platform/text.hpp"

namespace dbimport {
namespace {

// Offsets in the record of the fields read.
namespace wv_field {
// Offsets are looked up by column name in the layout and count from the byte after the deletion
// flag, as the record bytes passed in do.
constexpr auto& fields = common::wv_update_fields;
constexpr std::size_t notes = common::field_offset(fields, "NOTES");
constexpr std::size_t notes_width = common::field_width(fields, "NOTES");
constexpr std::size_t station = common::field_offset(fields, "STATION");  // 20 begin the title
constexpr std::size_t time = common::field_offset(fields, "TIME");
constexpr std::size_t time_width = common::field_width(fields, "TIME");
constexpr std::size_t details = common::field_offset(fields, "DETAILS");
constexpr std::size_t day = common::field_offset(fields, "DAY");
constexpr std::size_t day_width = common::field_width(fields, "DAY");
constexpr std::size_t frequency = common::field_offset(fields, "FREQUENCY");  // 8 used
}  // namespace wv_field

// Names are in upper case and matched whole, so the text has to be trimmed and raised before the
// search.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> day_names = {{
    {"MONDAY", "Mon"},
    {"TUESDAY", "Tue"},
    {"WEDNESDAY", "Wed"},
    {"THURSDAY", "Thu"},
    {"FRIDAY", "Fri"},
    {"SATURDAY", "Sat"},
    {"SUNDAY", "Sun"},
}};

// How many broadcast records the file can give: one per record to visit, and no more than
// records of the width read would fill the file with, so that a header whose records
// overlap does not make the index reserve room far beyond the file's size. An index that
// needs more grows.
std::size_t most_wv_records(const DbfHeader& header, std::int64_t file_size) {
  // The one added makes up for the division rounding down: a file of two and a half record widths
  // gives 3.
  std::int64_t fitting = file_size / static_cast<std::int64_t>(wv_record_width) + 1;
  return static_cast<std::size_t>(std::min(records_to_visit(header, file_size), fitting));
}

// The refusal of row 9 for an update file whose header it cannot hold.
std::optional<std::string> wv_update_refusal(const platform::ByteFile& update,
                                             const DbfHeader& header) {
  // The fault text starts with its verb, so the file name goes in front: "WV_UPD.DBF" and "has
  // records of 0 bytes, too short; nothing imported".
  std::optional<std::string> fault = update_file_fault(update, header, wv_record_width);
  if (!fault) return std::nullopt;
  return std::string(wv_update_file) + " " + *fault;
}

}  // namespace

std::string wv_day(std::string_view day_field) {
  // " monday " is found as MONDAY and gives "Mon". Blanks inside the text stay, so "MON DAY"
  // matches no name and is returned unchanged.
  std::string day = platform::upper_case(common::blanks_trimmed(day_field));
  for (const auto& [name, short_name] : day_names) {
    if (day == name) return std::string(short_name);
  }
  return day;
}

void fill_wv_record(common::Bytes record, std::string_view tune_prefix,
                    common::StoredBroadcast& broadcast) {
  namespace field = common::broadcast_field;
  std::string day = wv_day(dbf_field(record, wv_field::day, wv_field::day_width));
  common::write_field(broadcast, field::start_time,
                      dbf_field(record, wv_field::time, wv_field::time_width));
  // The update record has a single time, so the end is blanked. Writing it matters because the
  // caller passes the same buffer for each record, and a skipped field could keep earlier text.
  common::write_field(broadcast, field::end_time, "");
  common::write_field(broadcast, field::status, "A");
  common::write_field(broadcast, field::days, day);
  // 20 characters of station, the comma and blank, and 3 of the day fill the 25 of the title; a
  // longer day such as DAILY is cut to DAI here. Through the title the day takes part in the
  // duplicate test, which does not compare the days field.
  common::write_field(broadcast, field::title,
                      {dbf_field(record, wv_field::station, 20), ", ", day});
  common::write_field(
      broadcast, field::notes,
      common::blanks_trimmed(dbf_field(record, wv_field::notes, wv_field::notes_width)));
  // DETAILS holds two values side by side, split after its tenth character.
  common::write_field(broadcast, field::detail_1, dbf_field(record, wv_field::details, 10));
  common::write_field(broadcast, field::detail_2, dbf_field(record, wv_field::details + 10, 10));
  // The eight characters are passed with their blanks, so the unit starts at character 20 however
  // short the number is. The call also sets freq_mhz.
  std::string frequency = platform::upper_case(dbf_field(record, wv_field::frequency, 8));
  write_tune_command(broadcast, tune_prefix, frequency);
}

void convert_wv_record(common::Bytes record, std::string_view tune_prefix,
                       platform::Console& console, NewDatabase& database, DuplicateIndex& index) {
  // A record with a bad time leaves before the progress display, so it moves neither the spinner
  // nor the count.
  if (!passes_time_check(dbf_field(record, wv_field::time, wv_field::time_width))) return;
  show_progress(console, database.spinner_phase, database.record_number);
  fill_wv_record(record, tune_prefix, database.record);
  if (is_duplicate(index, database, database.record)) return;
  // The entry needs the number this record is about to get, so it is made before write_next_record
  // moves on to the next one.
  add_to_index(index, database.record, database.record_number);
  write_next_record(database);
}

std::optional<std::string> wv_update_fault(platform::Disk& disk) {
  DbfHeader header = read_dbf_header(disk, wv_update_file);
  return wv_update_refusal(disk.open_bytes(wv_update_file), header);
}

bool convert_wv_update(platform::Machine& machine) {
  common::ConfigRecord config = common::read_config_in_use(machine.disk);
  DbfHeader header = read_dbf_header(machine.disk, wv_update_file);
  platform::ByteFile update = machine.disk.open_bytes(wv_update_file);
  // This has to come before start_new_database, or a refused file would cost the user the old
  // database.
  if (std::optional<std::string> refusal = wv_update_refusal(update, header)) {
    show_refusal(machine.console, *refusal);
    return false;
  }
  NewDatabase database;
  start_new_database(machine.disk, database);
  DuplicateIndex index;
  reserve_index(index, most_wv_records(header, update.size()));
  // The record bytes begin after the deletion flag, and nothing here looks at that flag, so
  // records marked as deleted are converted too.
  for_each_record(update, header, wv_record_width, [&](common::Bytes record) {
    convert_wv_record(record, config.tune_prefix, machine.console, database, index);
  });
  return finish_new_database(machine, database);
}

}  // namespace dbimport
