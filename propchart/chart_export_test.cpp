// The chart export: the options, and that it computes and draws what the menu's chart does.
#include "propchart/chart_export.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/local_date.hpp"
#include "platform/picture.hpp"
#include "platform/png_image.hpp"
#include "propchart/propagation_menu.hpp"
#include "propchart/test_fixtures.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using propchart::ChartExportOptions;
using propchart_test::write_station_files;
using testing_support::TestMachine;

std::optional<ChartExportOptions> parse(const platform::GivenOptions& given, std::string& error) {
  return propchart::parse_chart_export(given, error);
}

// Standard output of the exports that write only files.
std::ostringstream discarded;

// Binary mode keeps the PNG bytes as they are. A file that cannot be opened gives an empty string,
// so a missing output fails the comparison with a filled one.
std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ChartExportOptions, AcceptsTheOptions) {
  std::string error;
  std::optional<ChartExportOptions> options = parse({{"--region", "4"},
                                                     {"--long", ""},
                                                     {"--date", "12-24"},
                                                     {"--flux", "120"},
                                                     {"--csv", "a.csv"},
                                                     {"--png", "a.png"},
                                                     {"--scale", "3"}},
                                                    error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->menu_entry, 4);
  EXPECT_TRUE(options->long_path);
  EXPECT_EQ(options->date, "12-24");
  EXPECT_EQ(options->flux, "120");
  EXPECT_EQ(options->csv_file, "a.csv");
  EXPECT_EQ(options->png_file, "a.png");
  EXPECT_EQ(options->scale, 3);
  // The second call returns fresh options: scale 1 and the empty date are defaults, not leftovers
  // of the first call, and menu_entry 0 stands for the transmitter.
  options = parse({{"--transmitter", ""}}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->menu_entry, 0);
  EXPECT_EQ(options->scale, 1);
  EXPECT_TRUE(options->date.empty());
}

TEST(ChartExportOptions, StandardOutputIsTheCsvsDefault) {
  struct Case {
    platform::GivenOptions given;
    std::string csv, png;
  };
  // Only the first row names no output and gets "-" by default. With --png alone csv_file stays
  // empty, so no CSV is written beside the picture.
  const Case cases[] = {
      {{{"--region", "4"}}, "-", ""},
      {{{"--region", "4"}, {"--png", "a.png"}}, "", "a.png"},
      {{{"--region", "4"}, {"--png", "-"}}, "", "-"},
      {{{"--region", "4"}, {"--png", "-"}, {"--csv", "a.csv"}}, "a.csv", "-"},
      {{{"--transmitter", ""}, {"--csv", "a.csv"}}, "a.csv", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<ChartExportOptions> options = parse(c.given, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->csv_file, c.csv) << testing::PrintToString(c.given);
    EXPECT_EQ(options->png_file, c.png) << testing::PrintToString(c.given);
  }
}

TEST(ChartExportOptions, RefusesBadOptionsWithTheReason) {
  // The rows probe the edges: 0 and 17 lie just outside 1 to 16, 59 and 251 just outside 60 to
  // 250, "1224" lacks the dash and 02-30 is no day. The first row names neither a region nor the
  // transmitter, the second names both.
  const std::vector<platform::GivenOptions> refused = {
      {{"--long", ""}},
      {{"--region", "4"}, {"--transmitter", ""}},
      {{"--region", "0"}},
      {{"--region", "17"}},
      {{"--region", "4x"}},
      {{"--region", ""}},
      {{"--region", "4"}, {"--date", "13-01"}},
      {{"--region", "4"}, {"--date", "02-30"}},
      {{"--region", "4"}, {"--date", "1224"}},
      {{"--region", "4"}, {"--flux", "59"}},
      {{"--region", "4"}, {"--flux", "251"}},
      {{"--region", "4"}, {"--scale", "0"}},
      {{"--region", "4"}, {"--scale", "17"}},
      {{"--region", "4"}, {"--png", ""}},
      {{"--region", "4"}, {"--csv", "-"}, {"--png", "-"}},
  };
  for (const platform::GivenOptions& given : refused) {
    // A new string for each row matters: parse_chart_export fills in the reason for a missing file
    // name only when `error` is empty, and an old text would satisfy the second check.
    std::string error;
    EXPECT_FALSE(parse(given, error)) << testing::PrintToString(given);
    EXPECT_FALSE(error.empty()) << testing::PrintToString(given);
  }
}

// The menu's chart of entry N: ENTER after N - 1 presses of "]".
platform::Picture menu_chart(int entry, std::string_view more_keys, std::string date) {
  // Entry 4 is reached with "]]]", entry 1 with no press at all; `more_keys` such as L then act
  // before Enter.
  TestMachine test(std::string(entry - 1, ']') + std::string(more_keys) + "{Enter}", date);
  write_station_files(test);
  // The scripted keys end while the chart is up, so the run stops with this message and the screen
  // still holds the chart for the picture.
  EXPECT_EQ(test.run(propchart::run_propchart), "out of keys");
  return platform::graphics_picture(test.console.screen());
}

TEST(ChartExport, PngIsThePictureOfTheMenusChart) {
  struct Case {
    int entry;
    bool long_path;
    std::string keys;  // what sets the same in the menu
  };
  // First and last entry catch an index that is off by one, and entry 4 adds the long path, set by
  // L in the menu.
  for (const Case& c : {Case{1, false, ""}, Case{4, true, "L"}, Case{16, false, ""}}) {
    TestMachine test;
    write_station_files(test);
    ChartExportOptions options;
    options.menu_entry = c.entry;
    options.long_path = c.long_path;
    // The option has to win over today's 06-15: the menu run it is compared with is dated
    // 12-24-1996.
    options.date = "12-24";
    options.png_file = (test.directory.path() / "chart.png").string();
    std::string error;
    ASSERT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 0) << error;
    std::vector<std::uint8_t> expected =
        platform::encode_png(menu_chart(c.entry, c.keys, "12-24-1996"));
    EXPECT_EQ(read_all(options.png_file), std::string(expected.begin(), expected.end()))
        << "entry " << c.entry;
  }
}

TEST(ChartExport, TransmitterFluxAndScale) {
  TestMachine test;
  write_station_files(test);
  // menu_entry stays 0, which selects the station's transmitter.
  ChartExportOptions options;
  options.flux = "120";
  options.scale = 2;
  options.png_file = (test.directory.path() / "chart.png").string();
  std::string error;
  ASSERT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 0) << error;
  // F 120 ENTER, then P and Y: the plot dialog's chart of the station's transmitter.
  TestMachine menu("F120{Enter}PY");
  write_station_files(menu);
  EXPECT_EQ(menu.run(propchart::run_propchart), "out of keys");
  platform::Picture picture = platform::graphics_picture(menu.console.screen());
  std::vector<std::uint8_t> expected = platform::encode_png(platform::scale_picture(picture, 2));
  EXPECT_EQ(read_all(options.png_file), std::string(expected.begin(), expected.end()));
}

TEST(ChartExport, CsvHasTheCurvesInMegahertz) {
  TestMachine test;
  write_station_files(test);
  ChartExportOptions options;
  options.menu_entry = 3;  // W. EUROPE: London
  options.csv_file = (test.directory.path() / "chart.csv").string();
  std::string error;
  ASSERT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 0) << error;
  std::string csv = read_all(options.csv_file);
  std::vector<std::string> lines;
  // Splits at newlines. chart_csv ends each row with one, so find has a hit every time; npos + 1
  // would wrap to 0 and start over.
  for (std::size_t start = 0; start < csv.size();) {
    std::size_t end = csv.find('\n', start);
    lines.push_back(csv.substr(start, end - start));
    start = end + 1;
  }
  // One header and the 25 hours 0 to 24, so the row of an hour is at lines[hour + 1].
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "hour,muf_mhz,upper_mhz,lower_mhz");
  for (int hour = 0; hour <= 24; ++hour) {
    float muf = 0, upper = 0, lower = 0;
    int read_hour = -1;
    ASSERT_EQ(std::sscanf(lines[hour + 1].c_str(), "%d,%f,%f,%f", &read_hour, &muf, &upper, &lower),
              4)
        << lines[hour + 1];
    EXPECT_EQ(read_hour, hour);
    // The curves as the chart lifts them: the upper one 10 % (at least 2 MHz) above the
    // MUF, and neither below the lower limit.
    EXPECT_GE(muf, lower);
    EXPECT_GE(upper, lower);
    EXPECT_GE(upper, muf);
    EXPECT_GT(lower, 0);
  }
  // The date defaults to today's: the same numbers as --date 06-15.
  options.date = "06-15";
  std::string dated = (test.directory.path() / "dated.csv").string();
  options.csv_file = dated;
  // Today is now 01-01-2000 but the option says 06-15, so equal numbers show that the option
  // replaces the day and that the year plays no part.
  ASSERT_EQ(propchart::export_chart(test.disk, options, "01-01-2000", discarded, error), 0) << error;
  EXPECT_EQ(read_all(dated), csv);
}

TEST(ChartExport, CsvKeepsValuesAboveTheChartsTop) {
  propchart::ChartHours hours{};
  hours[0] = {45.123f, 49.6356f, 3.004f};
  std::string csv = propchart::chart_csv(hours);
  // The header's newline is at index 32, so the search from 33 finds the end of the row for hour
  // 0. There 49.6356 becomes 49.64 and 3.004 becomes 3.00.
  EXPECT_EQ(csv.substr(0, csv.find('\n', 33) + 1),
            "hour,muf_mhz,upper_mhz,lower_mhz\n0,45.12,49.64,3.00\n");
}

TEST(ChartExport, MissingFileIsReportedAndNoFileIsWritten) {
  // `kept` is the file removed in this round; export_chart needs both, so either absence has to
  // stop it.
  for (std::string_view kept : {"COM.DAT", "TEMP.DAT"}) {
    TestMachine test;
    write_station_files(test);
    std::filesystem::remove(test.directory.path() / kept);
    // Taken after the removal, so an empty file created in place of the missing one would change
    // the contents.
    auto before = test.contents();
    ChartExportOptions options;
    options.menu_entry = 1;
    std::string error;
    EXPECT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 1);
    EXPECT_EQ(error, "cannot read " + std::string(kept) + " (No such file or directory)");
    EXPECT_EQ(test.contents(), before);
  }
}

TEST(ChartExport, DashWritesToStandardOutput) {
  TestMachine test;
  write_station_files(test);
  ChartExportOptions options;
  options.menu_entry = 3;
  options.csv_file = (test.directory.path() / "chart.csv").string();
  std::string error;
  ASSERT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 0);
  options.csv_file = "-";
  options.png_file = (test.directory.path() / "chart.png").string();
  // The CSV goes to the stream while the PNG goes to a file, so picture bytes must not turn up in
  // csv_out.
  std::ostringstream csv_out;
  ASSERT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", csv_out, error), 0) << error;
  EXPECT_EQ(csv_out.str(), read_all(test.directory.path() / "chart.csv"));
  // Without clearing it, both outputs would go to the same stream and the PNG bytes would follow
  // the CSV.
  options.csv_file.clear();
  options.png_file = "-";
  std::ostringstream png_out;
  ASSERT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", png_out, error), 0) << error;
  EXPECT_EQ(png_out.str(), read_all(test.directory.path() / "chart.png"));
}

TEST(ChartExport, ReplacesFilesAndNeverWritesThroughALink) {
  TestMachine test;
  write_station_files(test);
  std::filesystem::path folder = test.directory.path();
  {
    std::ofstream(folder / "old.csv") << "old numbers\n";
  }
  // A second name of the old file keeps what it held: the export put a new file in place
  // instead of writing into the old one.
  std::filesystem::create_hard_link(folder / "old.csv", folder / "kept.csv");
  std::filesystem::create_symlink(folder / "target.txt", folder / "link.csv");
  {
    std::ofstream(folder / "target.txt") << "not to be touched\n";
  }
  ChartExportOptions options;
  options.menu_entry = 3;
  options.csv_file = (folder / "old.csv").string();
  std::string error;
  ASSERT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 0);
  EXPECT_TRUE(read_all(folder / "old.csv").starts_with("hour,muf_mhz"));
  EXPECT_EQ(read_all(folder / "kept.csv"), "old numbers\n");
  options.csv_file = (folder / "link.csv").string();
  // A link as output is refused instead of being replaced or followed: the message names it, the
  // target keeps its text and the link remains.
  EXPECT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 1);
  EXPECT_NE(error.find("link.csv"), std::string::npos) << error;
  EXPECT_EQ(read_all(folder / "target.txt"), "not to be touched\n");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.csv"));
}

TEST(ChartExport, DateComesFromSuiteNowOrIsRefused) {
  std::string today, error;
  ::setenv("SUITE_NOW", "2027-03-09T23:59", 1);
  // The ISO form 2027-03-09 has to come back as 03-09-2027, the order export_chart cuts its MM-DD
  // from.
  ASSERT_TRUE(propchart::export_date(today, error)) << error;
  EXPECT_EQ(today, "03-09-2027");
  ::setenv("SUITE_NOW", "2027-02-30T10:00", 1);
  EXPECT_FALSE(propchart::export_date(today, error));
  EXPECT_NE(error.find("SUITE_NOW=2027-02-30T10:00"), std::string::npos) << error;
  ::unsetenv("SUITE_NOW");
  // The refused time left its reason behind; clearing it keeps that text out of the next failure
  // message.
  error.clear();
  ASSERT_TRUE(propchart::export_date(today, error)) << error;
  EXPECT_EQ(today, platform::local_date());
}

TEST(ChartExport, WritesNoRecordFile) {
  TestMachine test;
  write_station_files(test);
  auto before = test.contents();
  ChartExportOptions options;
  // No output is named, and export_chart does not apply the CSV default, which belongs to
  // parse_chart_export. The chart is computed and nothing is written, so the contents must stay
  // the same.
  options.menu_entry = 2;
  std::string error;
  EXPECT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 0) << error;
  EXPECT_EQ(test.contents(), before);
}

// An output under the name of a file of the suite, in any case, is refused before anything
// is written: no record file is replaced, no case twin of one is made.
TEST(ChartExport, NeverWritesUnderTheNameOfASuiteFile) {
  struct Case {
    const char* csv;
    const char* png;
    const char* refused;
  };
  // The rows vary the case of the letters, put the reserved name on either output and try one with
  // .new at its end. In the row with "-" the picture must not reach the stream either.
  for (const Case& c : {Case{"COM.DAT", "", "COM.DAT"}, Case{"chart.csv", "com.dat", "com.dat"},
                        Case{"", "KRVswdb.dat", "KRVswdb.dat"}, Case{"temp.dat", "-", "temp.dat"},
                        Case{"SWDB.DAT.new", "chart.png", "SWDB.DAT.new"}}) {
    SCOPED_TRACE(c.refused);
    TestMachine test;
    write_station_files(test);
    // This file gives the check something to lose: a replacement, or a second file differing only
    // in case, would change the contents.
    test.write_file("KRVSWDB.DAT", testing_support::bytes_of("stored broadcasts"));
    auto before = test.contents();
    ChartExportOptions options;
    options.menu_entry = 2;
    // Empty and "-" have their own meaning and pass unchanged. Other names get the folder in
    // front, so the check has to recognise the file name at the end of a path.
    auto in_folder = [&](const char* name) {
      return std::string_view(name).empty() || std::string_view(name) == "-"
                 ? std::string(name)
                 : (test.directory.path() / name).string();
    };
    options.csv_file = in_folder(c.csv);
    options.png_file = in_folder(c.png);
    std::string error;
    std::ostringstream out;
    EXPECT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", out, error), 1);
    EXPECT_EQ(error, in_folder(c.refused) + " is a file of the suite; nothing written");
    EXPECT_EQ(test.contents(), before);
    EXPECT_TRUE(out.str().empty());
  }
}

// A device is no file to put a chart in: /dev/full takes nothing and says nothing.
TEST(ChartExport, DeviceAsOutputFails) {
  TestMachine test;
  write_station_files(test);
  ChartExportOptions options;
  options.menu_entry = 2;
  options.csv_file = "/dev/full";
  std::string error;
  EXPECT_EQ(propchart::export_chart(test.disk, options, "06-15-1996", discarded, error), 1);
  // The reason has to name the output that was asked for.
  EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

}  // namespace
