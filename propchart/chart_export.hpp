#pragma once
// The chart without a terminal: propchart called with options computes the chart of one
// menu entry (or of the station's transmitter) from the files of the current directory
// and writes its numbers as CSV and its picture as PNG. Without --csv and --png the CSV
// goes to standard output; "-" names standard output for either.
//
//   propchart --region N [--long] [--date MM-DD] [--flux F] [--csv FILE] [--png FILE]
//             [--scale K]
//   propchart --transmitter [...the same options]

#include <array>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/command_line.hpp"
#include "platform/disk.hpp"
#include "propchart/muf_chart.hpp"

namespace propchart {

// The export's options, for the command line and --help.
constexpr std::array<platform::ProgramOption, 8> chart_export_options = {{
    {"--region", "N", "export the chart of menu entry N (1-16) without a terminal"},
    {"--transmitter", "", "export the chart of the station's transmitter instead"},
    {"--long", "", "the long path"},
    {"--date", "MM-DD", "the chart's date (default: today, or SUITE_NOW's)"},
    {"--flux", "F", "solar flux 60-250, converted as the flux dialog does"},
    {"--csv", "FILE", "hour,muf_mhz,upper_mhz,lower_mhz of hours 0-24 (default: -)"},
    {"--png", "FILE", "write the chart screen as a PNG picture"},
    {"--scale", "K", "each pixel of the PNG as K x K pixels (1-16, default 1)"},
}};

// The file name that stands for standard output.
constexpr const char* standard_output_name = "-";

struct ChartExportOptions {
  int menu_entry = 0;  // 1 to 16, in the menu's order; 0 for the transmitter
  bool long_path = false;
  std::string date;  // "MM-DD"; empty: today
  std::optional<std::string> flux;
  std::string csv_file, png_file;  // "-": standard output; empty: not written
  int scale = 1;
};

// The export's options as the command line gave them; nullopt when they are not valid,
// with the reason in `error`. Neither --csv nor --png: the CSV goes to standard output.
std::optional<ChartExportOptions> parse_chart_export(const platform::GivenOptions& given,
                                                     std::string& error);

// The CSV of the curves: a header line, then the hours 0 to 24 with two decimals.
std::string chart_csv(const ChartHours& hours);

// Computes the chart on `disk` and writes the files asked for, "-" to `standard_output`.
// `today` is "MM-DD-YYYY". 0 when all went well; otherwise 1 with the reason in `error`.
int export_chart(platform::Disk& disk, const ChartExportOptions& options, const std::string& today,
                 std::ostream& standard_output, std::string& error);

// Today's date for the export, "MM-DD-YYYY": SUITE_NOW's when it is set, else the local
// date. False, with the reason in `error`, for a SUITE_NOW that is no time.
bool export_date(std::string& today, std::string& error);

// The whole export from main: checks the options, exports, reports on standard error.
// 2 for options that are not valid, 1 when the export failed (or SUITE_NOW is no time),
// 0 when it worked.
int run_chart_export(const platform::ProgramDescription& program,
                     const platform::GivenOptions& given);

}  // namespace propchart
