#pragma once
// The chart without a terminal: propchart called with options computes the chart of one
// menu entry (or of the station's transmitter) from the files of the current directory
// and writes its numbers as CSV and its picture as PNG.
//
//   propchart --region N [--long] [--date MM-DD] [--flux F] [--csv FILE] [--png FILE]
//             [--scale K]
//   propchart --transmitter [...the same options]

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/disk.hpp"
#include "propchart/muf_chart.hpp"

namespace propchart {

constexpr std::string_view chart_export_usage =
    "usage: propchart --region N | --transmitter [--long] [--date MM-DD] [--flux F]"
    " [--csv FILE] [--png FILE] [--scale K]\n";

struct ChartExportOptions {
  int menu_entry = 0;  // 1 to 16, in the menu's order; 0 for the transmitter
  bool long_path = false;
  std::string date;  // "MM-DD"; empty: today
  std::optional<std::string> flux;
  std::string csv_file, png_file;
  int scale = 1;
};

// The options of the command line (without the program name); nullopt when they are
// not valid, with the reason in `error`.
std::optional<ChartExportOptions> parse_chart_export(std::span<const std::string_view> arguments,
                                                     std::string& error);

// The CSV of the curves: a header line, then the hours 0 to 24 with two decimals.
std::string chart_csv(const ChartHours& hours);

// Computes the chart on `disk` and writes the files asked for. `today` is "MM-DD-YYYY".
// 0 when all went well; otherwise 1 with the reason in `error`.
int export_chart(platform::Disk& disk, const ChartExportOptions& options, const std::string& today,
                 std::string& error);

// The whole call from main: parses, exports, reports on stderr; 2 for bad options.
int run_chart_export(std::span<const std::string_view> arguments);

}  // namespace propchart
