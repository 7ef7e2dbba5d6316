/*
 * Turns command-line options into one chart drawn on an in-memory screen, then writes its hourly
 * numbers as CSV and its picture as PNG. run_chart_export parses the options, settles the date and
 * hands both to export_chart, which refuses reserved output names, reads the state and
 * configuration records, draws once and feeds both outputs from that one drawing. Failures travel
 * back as a result, with the reason in an `error` string that has to be empty when parsing starts.
 */
#include "propchart/chart_export.hpp"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "common/config_record.hpp"
#include "common/numbers.hpp"
#include "common/receiver_state_record.hpp"
#include "common/suite_files.hpp"
#include "platform/clock.hpp"
#include "platform/local_date.hpp"
#include "platform/memory_console.hpp"
#include "platform/picture.hpp"
#include "platform/png_image.hpp"
#include "platform/replacing_file.hpp"
#include "propagation/solar_flux.hpp"
#include "propchart/dialogs.hpp"
#include "propchart/region_table.hpp"

namespace propchart {
namespace {

constexpr int largest_scale = 16;

// The whole text has to be the number: from_chars accepts neither a leading space nor a plus sign,
// and an `end` short of the text's end refuses "4x". A number out of range, such as 17 for 1 to
// 16, is still left in `value`, so callers drop it on false.
bool whole_number(std::string_view text, int lowest, int highest, int& value) {
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size() && value >= lowest &&
         value <= highest;
}

// One option with its value; false, with the reason, when it is not valid.
bool take_option(std::string_view option, std::string_view value, ChartExportOptions& options,
                 std::string& error) {
  if (option == "--region") {
    if (whole_number(value, 1, 16, options.menu_entry)) return true;
    error = "--region takes a menu entry from 1 to 16";
  } else if (option == "--date") {
    options.date = std::string(value);
    // The length is tested before date[2] is read, and the dash is required here, so "1224" is
    // refused.
    if (options.date.size() == 5 && options.date[2] == '-' && date_accepted(options.date)) {
      return true;
    }
    error = "--date takes a date MM-DD";
  } else if (option == "--flux") {
    options.flux = std::string(value);
    if (flux_accepted(common::numeric_value(value))) return true;
    error = "--flux takes a solar flux from 60 to 250";
  } else if (option == "--scale") {
    if (whole_number(value, 1, largest_scale, options.scale)) return true;
    error = "--scale takes a whole factor from 1 to 16";
  } else if (option == "--csv") {
    options.csv_file = std::string(value);
    // An empty name returns false without a reason; parse_chart_export supplies the text about the
    // file name.
    return !value.empty();
  } else if (option == "--png") {
    options.png_file = std::string(value);
    return !value.empty();
  }
  return false;
}

// Writes `bytes` to standard output for "-", else in place of the file `name` through a
// replacement: never through a link, and an old file stays whole until the new one is.
bool write_output(const std::string& name, std::string_view bytes, std::ostream& standard_output,
                  std::string& error) {
  if (name == standard_output_name) {
    standard_output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush comes before the test of the stream, as a full or closed output may only show once
    // the buffer is passed on.
    standard_output.flush();
    if (standard_output) return true;
    error = "cannot write to standard output";
    return false;
  }
  platform::ReplacingFile file;
  // Each step runs only after the one before succeeded, so nothing is committed after a failed
  // write.
  if (file.open(name) && file.write(bytes) && file.commit()) return true;
  error = file.error();
  return false;
}

// Opens an existing record file for reading; a missing one is not created, as the
// program on the terminal would, but reported.
bool open_existing(platform::Disk& disk, std::string_view name, int record_length,
                   platform::RecordFile& file, std::vector<std::uint8_t>& record,
                   std::string& error) {
  // For a missing file `file` stays closed, so the next line falls through to the message, where
  // ENOENT supplies the usual wording.
  if (disk.exists(name)) file = disk.open_record(name, record_length);
  if (file.is_open() && file.read(1, record)) return true;
  error = "cannot read " + std::string(name) + " (" +
          (disk.exists(name) ? file.last_error() : std::strerror(ENOENT)) + ")";
  return false;
}

// What the menu's chart would be given: TEMP.DAT's values, --flux converted as the flux
// dialog does, the date, and the receiver of COM.DAT (no receiver edited).
ChartValues chart_values(const common::ReceiverStateRecord& state,
                         const ChartExportOptions& options, const std::string& today) {
  ChartValues values;
  values.chart_mode = options.menu_entry == 0 ? transmitter_chart_mode : 0;
  values.transmitter_latitude = state.transmitter_latitude;
  values.transmitter_longitude = state.transmitter_longitude;
  values.sunspot_number = state.sunspot_number;
  values.solar_flux_text = state.solar_flux_text;
  // Text and number are replaced together so that the chart's flux and sunspot number agree: 120
  // converts to 71.00.
  if (options.flux) {
    values.solar_flux_text = *options.flux;
    values.sunspot_number =
        propagation::sunspot_number_for_flux(common::numeric_value(*options.flux));
  }
  values.station_name = state.station_name;
  values.chart_date = options.date.empty() ? today : options.date;
  values.long_path = options.long_path ? 1.0f : 0.0f;
  return values;
}

// The region the menu's ENTER on the entry charts, or the plot dialog's Y.
int chart_region(const ChartExportOptions& options) {
  if (options.menu_entry == 0) return transmitter_chart_target - chart_target_offset;
  // The menu entry is only a place in region_list, whose row holds the region number; entry 1 is
  // index 0.
  return region_list[static_cast<std::size_t>(options.menu_entry - 1)].region;
}

}  // namespace

std::optional<ChartExportOptions> parse_chart_export(const platform::GivenOptions& given,
                                                     std::string& error) {
  ChartExportOptions options;
  bool transmitter = false;
  // Options are taken in the order given, so a repeated one overwrites the earlier value.
  for (const auto& [option, value] : given) {
    if (option == "--long") {
      options.long_path = true;
    } else if (option == "--transmitter") {
      transmitter = true;
    } else if (!take_option(option, value, options, error)) {
      if (error.empty()) error = option + " needs a file name";
      return std::nullopt;
    }
  }
  // True for both or neither: menu_entry stays 0 unless --region gave 1 to 16, so 0 also marks the
  // missing option.
  if (transmitter == (options.menu_entry != 0)) {
    error = "give either --region N or --transmitter";
    return std::nullopt;
  }
  // The default waits until the loop is over, since a --png given last also cancels it.
  if (options.csv_file.empty() && options.png_file.empty())
    options.csv_file = std::string(standard_output_name);
  if (options.csv_file == standard_output_name && options.png_file == standard_output_name) {
    error = "--csv and --png cannot both write to standard output";
    return std::nullopt;
  }
  return options;
}

std::string chart_csv(const ChartHours& hours) {
  std::string csv = "hour,muf_mhz,upper_mhz,lower_mhz\n";
  for (std::size_t hour = 0; hour < hours.size(); ++hour) {
    char line[96];
    // Printing rounds the values, 49.6356 to 49.64, and nothing here limits them to the chart's
    // scale.
    std::snprintf(line, sizeof line, "%zu,%.2f,%.2f,%.2f\n", hour, hours[hour].muf_mhz,
                  hours[hour].upper_mhz, hours[hour].lower_mhz);
    csv += line;
  }
  return csv;
}

// False, with the reason, when an output would take the name of a file of the suite.
bool outputs_are_free(const ChartExportOptions& options, std::string& error) {
  // Both names are checked before either is written, so a bad --png name also stops a good --csv.
  for (const std::string& name : {options.csv_file, options.png_file}) {
    if (common::is_suite_file_name(name)) {
      error = name + " is a file of the suite; nothing written";
      return false;
    }
  }
  return true;
}

int export_chart(platform::Disk& disk, const ChartExportOptions& options, const std::string& today,
                 std::ostream& standard_output, std::string& error) {
  if (!outputs_are_free(options, error)) return 1;
  platform::RecordFile state_file, config_file;
  std::vector<std::uint8_t> state_bytes, config_bytes;
  // Both records are read before anything is drawn. config_bytes is not used afterwards: the read
  // shows that the record is there, and draw_chart gets the open config_file.
  if (!open_existing(disk, common::receiver_state_file_name, common::receiver_state_record_length,
                     state_file, state_bytes, error) ||
      !open_existing(disk, common::config_file_name, common::config_record_length, config_file,
                     config_bytes, error)) {
    return 1;
  }
  // Cuts "06-15-1996" to "06-15", the same form --date has.
  ChartValues values =
      chart_values(common::decode_receiver_state(state_bytes), options, today.substr(0, 5));
  platform::MemoryConsole console;
  ChartHours hours = draw_chart(console, config_file, chart_region(options), values);
  // The CSV goes first and stays written when the PNG fails afterwards.
  if (!options.csv_file.empty() &&
      !write_output(options.csv_file, chart_csv(hours), standard_output, error)) {
    return 1;
  }
  if (!options.png_file.empty()) {
    platform::Picture picture = platform::graphics_picture(console.screen());
    std::vector<std::uint8_t> png =
        platform::encode_png(platform::scale_picture(picture, options.scale));
    // The view borrows the memory of `png`, so the vector has to outlive the write.
    std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (png.empty()) {
      error = "cannot encode the PNG picture";
      return 1;
    }
    if (!write_output(options.png_file, bytes, standard_output, error)) return 1;
  }
  return 0;
}

bool export_date(std::string& today, std::string& error) {
  std::optional<platform::UtcTime> now;
  if (!platform::clock_override_from_environment(now, error)) return false;
  // `now` stays empty without an override, and the local date then stands in.
  today = now ? platform::date_text(*now) : platform::local_date();
  return true;
}

int run_chart_export(const platform::ProgramDescription& program,
                     const platform::GivenOptions& given) {
  std::string error;
  std::optional<ChartExportOptions> options = parse_chart_export(given, error);
  // Bad options end here, before the disk or the clock is touched.
  if (!options) return platform::report_usage_fault(program, error, std::cerr);
  platform::Disk disk(".");
  std::string today;
  int status =
      export_date(today, error) ? export_chart(disk, *options, today, std::cout, error) : 1;
  if (status != 0) std::cerr << program.name << ": " << error << "\n";
  return status;
}

}  // namespace propchart
