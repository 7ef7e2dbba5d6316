/*
 * Plots whole charts on a virtual console and checks the result in three ways: the text rows,
 * single pixels, and the recorded list of line calls. The fixture writes a COM.DAT record for the
 * receiver, feeds scripted keys to plot_chart and reads everything back from the console. Expected
 * curve positions are recomputed from plan_path and predict_hour, or given as worked pixel values.
 * The curve checks rely on drawing order, with the fixed frame and grid lines first and then four
 * lines for each hour, so the recorded list must hold just one chart when they read it.
 */
#include "propchart/muf_chart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/config_record.hpp"
#include "propagation/muf_model.hpp"
#include "propagation/regions.hpp"
#include "propchart/test_fixtures.hpp"
#include "tests/support/test_machine.hpp"

namespace {

// Equality compares the two ends in order, so the same line drawn the other way round counts as
// different. In the curve lines the first end is the hour's own point and the second is the
// previous hour's.
struct Line {
  int x1, y1, x2, y2;
  std::uint16_t style;
  bool operator==(const Line&) const = default;
};

// Keeps every line drawn and the first three cells of row 1 at every pause.
class WatchingConsole : public platform::VirtualConsole {
 public:
  using VirtualConsole::VirtualConsole;
  // Records the coordinates as the chart passes them, before the base console draws, so a test can
  // check positions apart from the pixels that result.
  void line(int x1, int y1, int x2, int y2, std::uint16_t style) override {
    lines.push_back({x1, y1, x2, y2, style});
    VirtualConsole::line(x1, y1, x2, y2, style);
  }
  // The corner is sampled before the base class pauses, so each entry is the text on view during
  // that second.
  void pause_seconds(int seconds) override {
    corner_at_pauses.push_back(row_text(1).substr(0, 3));
    VirtualConsole::pause_seconds(seconds);
  }
  std::vector<Line> lines;
  std::vector<std::string> corner_at_pauses;
};

// Deriving from ChartValues lets one object serve as both the read-only values and the holder of
// chart_target, which plot_chart changes. Flags not set here stay 0, which selects a region chart,
// the receiver from COM.DAT and the short path.
struct ChartArguments : propchart::ChartValues {
  ChartArguments() {
    sunspot_number = 100;
    solar_flux_text = "150";
    station_name = "RADIO TEST";
    chart_date = "06-15";
  }
  std::int16_t chart_target = 163;  // London
};

// The frame and grid marks come first: 8 + 8 x 12 + 12 x 8 lines.
constexpr std::size_t fixed_lines = 8 + 8 * 12 + 12 * 8;

// Region numbers count from 1 and region_table from 0, so region 16 is entry 15 and region 11
// (Melbourne) is entry 10.
class ChartTest : public ::testing::Test {
 protected:
  // COM.DAT holds the station position of region 16 (Kansas).
  void SetUp() override {
    common::ConfigRecord record;
    record.receiver_latitude = std::string(propagation::region_table[15].latitude);
    record.receiver_longitude = std::string(propagation::region_table[15].longitude);
    auto bytes = common::encode_config(record);
    config_file = disk.open_record("COM.DAT", common::config_record_length);
    ASSERT_TRUE(config_file.write(1, bytes));
  }

  // The script needs an Esc, or the wait runs out of keys and throws. Each call also takes 160 off
  // arguments.chart_target, so a test that plots again must set the target anew.
  void plot(std::string_view keys = "{Esc}") {
    console.add_keys(platform::parse_key_script(keys));
    propchart::plot_chart(machine, config_file, arguments, arguments.chart_target);
  }

  // The four curve lines of hour h: MUF, MUF one pixel lower, lower limit, upper curve.
  std::vector<Line> curve_lines(int h) const {
    auto first = console.lines.begin() + static_cast<std::ptrdiff_t>(fixed_lines + 4 * h);
    return std::vector<Line>(first, first + 4);
  }

  // Members are built in the order declared: the disk needs the directory's path, the programs
  // need the console, and the machine takes all three. Moving one above what it uses would hand
  // over an object not yet constructed.
  testing_support::ScratchDirectory directory;
  WatchingConsole console;
  platform::Disk disk{directory.path()};
  platform::VirtualPrograms programs{console};
  platform::Machine machine{console, disk, programs};
  platform::RecordFile config_file;
  ChartArguments arguments;
};

using propagation::region_position;

// The rows are compared at their full 40 columns, so a stray character in a blank part fails as
// well.
TEST_F(ChartTest, ExamplePathShowsTitleValuesAndLabels) {
  plot();
  EXPECT_EQ(arguments.chart_target, 3);
  EXPECT_EQ(console.screen_mode(), platform::ScreenMode::graphics);
  EXPECT_EQ(console.row_text(1), "             W.EUROPE (London)          ");
  EXPECT_EQ(console.row_text(2), "        F-Layer Hops= 2   Miles= 4342   ");
  EXPECT_EQ(console.row_text(3), "        Solar Flux  =150  Beam = 44.1   ");
  EXPECT_EQ(console.row_text(4), "     40                                 ");
  EXPECT_EQ(console.row_text(8), "   F                                    ");
  EXPECT_EQ(console.row_text(9), "   R 30                                 ");
  EXPECT_EQ(console.row_text(13), "   |                                    ");
  EXPECT_EQ(console.row_text(17), "   z                                    ");
  EXPECT_EQ(console.row_text(24), "      0                                 ");
  EXPECT_EQ(console.row_text(25), "  UTC: 0       6      12     18      24 ");
  EXPECT_EQ(console.lines.size(), fixed_lines + 25 * 4);
}

// The two paths make up one great circle, 4342 + 20510 = 24852 miles, and the beam turns by half a
// circle, 44.1 + 180 = 224.1.
TEST_F(ChartTest, LongPathShowsLpAndTheTurnedBeam) {
  arguments.long_path = 1;
  plot();
  EXPECT_EQ(console.row_text(2), "        F-Layer Hops= 9   Miles= 20510  ");
  EXPECT_EQ(console.row_text(3), "LP      Solar Flux  =150  Beam = 224.1  ");
}

// A flux text longer than its row (typed in the flux dialog) is cut to the row instead of
// running into the label of the frequency axis on row 4.
TEST_F(ChartTest, LongFluxTextIsCutToItsRow) {
  arguments.solar_flux_text = std::string(30, '1');
  plot();
  EXPECT_EQ(console.row_text(3), "        Solar Flux  =111  Beam = 44.1   ");
  EXPECT_EQ(console.row_text(4), "     40                                 ");
}

// The value 2 separates the two uses of the flag: the beam is still turned, but the corner stays
// blank.
TEST_F(ChartTest, LpOnlyForALongPathFlagOfExactlyOne) {
  arguments.long_path = 2;
  plot();
  EXPECT_EQ(console.row_text(3), "        Solar Flux  =150  Beam = 224.1  ");
}

TEST_F(ChartTest, FrameIsTwoPixelsThickWithGridMarks) {
  plot();
  const int set[][2] = {
      {60, 100},  {61, 100},  {299, 100}, {300, 100}, {150, 30}, {150, 31}, {150, 189},
      {150, 190}, {79, 170},  {80, 170},  {81, 170},  {80, 169}, {80, 171},  // a cross at 2 h, 5
                                                                             // MHz
      {80, 191},  {280, 191},  // ticks below the time axis
      {60, 49},   {60, 191},
  };
  for (const auto& p : set) EXPECT_TRUE(console.pixel(p[0], p[1])) << p[0] << "," << p[1];
  // These points lie just beyond something drawn: left and right of the frame, inside its
  // two-pixel side, below a tick, and past the arms of the cross.
  const int clear[][2] = {{59, 100}, {62, 120}, {301, 100}, {80, 192}, {78, 170}, {80, 168}};
  for (const auto& p : clear) EXPECT_FALSE(console.pixel(p[0], p[1])) << p[0] << "," << p[1];
}

// The scale is 4 pixels per MHz, with 0 MHz at y 190 and 40 MHz at y 30. For example, 12.4 MHz
// gives 140.4 and so pixel 140. In the default rounding mode lrint takes exact halves to the even
// pixel.
int expected_pixel(float frequency) {
  return static_cast<int>(std::lrint(std::clamp(190 - 4 * frequency, 30.0f, 190.0f)));
}

TEST_F(ChartTest, CurvesLieAtTheirClampedYAtEveryHourColumn) {
  arguments.sunspot_number = 250;  // the MUF rises above 40 MHz in the afternoon
  plot();
  int clamped_hours = 0;
  int previous[3] = {};
  for (int h = 0; h <= 24; ++h) {
    propagation::HourPrediction p = propagation::predict_hour(
        propagation::plan_path(250, region_position(3), region_position(16), "06-15", 0),
        static_cast<float>(h));
    float upper = std::max({1.1f * p.muf, p.muf + 2, p.lower_limit});
    float muf = std::max(p.muf, p.lower_limit);
    int now[3] = {expected_pixel(muf), expected_pixel(p.lower_limit), expected_pixel(upper)};
    // Hour 0 has no predecessor, so its lines start and end on the same point at x 60.
    if (h == 0) std::copy(now, now + 3, previous);
    int x = 60 + 10 * h, xp = h == 0 ? 60 : x - 10;
    if (muf > 40) ++clamped_hours;
    // Expecting now[0] + 1 for the second MUF line is right only while the unrounded y is not
    // exactly halfway; 164.5 would give 164 and 166.
    std::vector<Line> expected = {
        {x, now[0], xp, previous[0], 0xFFFF},
        {x, now[0] + 1, xp, previous[0] + 1, 0xFFFF},
        {x, now[1], xp, previous[1], 0xFFFF},
        {x, now[2], xp, previous[2], 0xCCCC},
    };
    EXPECT_EQ(curve_lines(h), expected) << "hour " << h;
    for (int y : now) EXPECT_TRUE(console.pixel(x, y)) << "hour " << h << " y " << y;
    std::copy(now, now + 3, previous);
  }
  // Guards the test itself: without an hour above 40 MHz the clamping at y 30 would go unchecked.
  EXPECT_GT(clamped_hours, 0);
  for (int x = 60; x <= 300; ++x) {
    for (int y = 0; y < 30; ++y) EXPECT_FALSE(console.pixel(x, y)) << x << "," << y;
  }
}

TEST_F(ChartTest, UpperCurveAtLeastTwoMegahertzAboveTheMuf) {
  // Melbourne to London at 16 UTC, sunspot number 0: MUF 10.4 MHz, so the upper curve
  // lies at 12.4 MHz (y 140), not at 1.1 x MUF (y 144).
  arguments.receiver_edited = 1;
  arguments.receiver_latitude = std::string(propagation::region_table[10].latitude);
  arguments.receiver_longitude = std::string(propagation::region_table[10].longitude);
  arguments.sunspot_number = 0;
  plot();
  // 1.1 x MUF overtakes MUF + 2 only above 20 MHz, so at 10.4 MHz the fixed distance of 2 MHz
  // decides.
  EXPECT_EQ(curve_lines(16)[3].y1, 140);
  EXPECT_TRUE(console.pixel(220, 140));
  EXPECT_FALSE(console.pixel(220, 144));
}

TEST_F(ChartTest, LowerLimitAboveTheMufLiftsTheMufAndUpperCurves) {
  // The long path from Kansas to Belize at 18 UTC, sunspot number 0: MUF 6.96 MHz under a
  // lower limit of 13.05 MHz, which all three curves then follow (y 137.8).
  arguments.chart_target = 161;
  arguments.sunspot_number = 0;
  arguments.long_path = 1;
  plot();
  propagation::HourPrediction p = propagation::predict_hour(
      propagation::plan_path(0, region_position(1), region_position(16), "06-15", 1), 18);
  // Makes sure the case still applies. Below 20 MHz MUF + 2 is the larger of the two upper curve
  // candidates, so a lower limit above it wins for all the curves.
  ASSERT_GT(p.lower_limit, p.muf + 2);
  const int y = expected_pixel(p.lower_limit);
  std::vector<Line> lines = curve_lines(18);
  EXPECT_EQ(lines[0].y1, y);
  EXPECT_EQ(lines[1].y1, y + 1);
  EXPECT_EQ(lines[2].y1, y);
  EXPECT_EQ(lines[3].y1, y);
}

// Both regions are numbered from 1, and y is the pixel expected after rounding.
struct HalfwayCase {
  int receiver, transmitter;
  float sunspot_number, long_path;
  int hour;
  std::size_t curve;  // 0 MUF, 1 MUF one pixel lower, 2 lower limit, 3 upper curve
  int y;
};

TEST_F(ChartTest, HalfwayCoordinatesGoToTheEvenPixel) {
  // Samples whose y lies exactly halfway between two pixels in single precision. The
  // second MUF line is drawn at yM + 1, itself halfway, so it lands two pixels lower.
  const HalfwayCase cases[] = {
      {11, 3, 0, 0, 16, 2, 172},   // 172.5
      {7, 5, 200, 1, 21, 0, 164},  // 164.5
      {7, 5, 200, 1, 21, 1, 166},  // 165.5
      {7, 5, 200, 1, 21, 3, 156},  // 156.5
      {11, 6, 150, 1, 22, 0, 90},  // 90.5
      {11, 6, 150, 1, 22, 1, 92},  // 91.5
  };
  for (const HalfwayCase& c : cases) {
    // curve_lines counts from the start of the list, so the previous case's lines have to go
    // first.
    console.lines.clear();
    arguments = ChartArguments{};
    arguments.chart_target = static_cast<std::int16_t>(160 + c.transmitter);
    arguments.receiver_edited = 1;
    arguments.receiver_latitude =
        std::string(propagation::region_table[static_cast<std::size_t>(c.receiver - 1)].latitude);
    arguments.receiver_longitude =
        std::string(propagation::region_table[static_cast<std::size_t>(c.receiver - 1)].longitude);
    arguments.sunspot_number = c.sunspot_number;
    arguments.long_path = c.long_path;
    plot();
    EXPECT_EQ(curve_lines(c.hour)[c.curve].y1, c.y)
        << c.receiver << "-" << c.transmitter << " hour " << c.hour << " curve " << c.curve;
    if (c.hour < 24) {
      // The next hour's line must end on the same rounded pixel, or the curve would show a break
      // there.
      EXPECT_EQ(curve_lines(c.hour + 1)[c.curve].y2, c.y);
    }
  }
}

TEST_F(ChartTest, HalfwayLowerLimitLeavesThePixelBelowClear) {
  arguments.receiver_edited = 1;
  arguments.receiver_latitude = std::string(propagation::region_table[10].latitude);
  arguments.receiver_longitude = std::string(propagation::region_table[10].longitude);
  arguments.sunspot_number = 0;
  plot();
  EXPECT_EQ(curve_lines(16)[2], (Line{220, 172, 210, 166, 0xFFFF}));
  EXPECT_TRUE(console.pixel(220, 172));
  // Rounding 172.5 upwards would set this pixel. The MUF and upper curves are well away at this
  // hour, near y 148 and 140, so they cannot set it instead.
  EXPECT_FALSE(console.pixel(220, 173));
}

TEST_F(ChartTest, OtherKeysDoNotEndTheWaitAndEscBlinks) {
  plot("a{idle}b{Esc}");
  // Each key other than Esc is followed by two pauses of one second, the corner blank in the first
  // and showing "Esc" in the second. Three such entries before the final Esc give six samples.
  EXPECT_EQ(console.corner_at_pauses,
            (std::vector<std::string>{"   ", "Esc", "   ", "Esc", "   ", "Esc"}));
  EXPECT_EQ(console.events(),
            (std::vector<std::string>{"key a", "pause 1", "pause 1", "key {idle}", "pause 1",
                                      "pause 1", "key b", "pause 1", "pause 1", "key {Esc}"}));
  EXPECT_EQ(console.row_text(1).substr(0, 3), "   ");
  EXPECT_EQ(console.cursor_row(), 1);
  EXPECT_EQ(console.cursor_column(), 1);
  EXPECT_EQ(console.keys_left(), 0u);
}

TEST_F(ChartTest, WaitsAsLongAsNoEscComes) {
  EXPECT_THROW(plot("xyz"), platform::OutOfKeys);
  // Three keys at two seconds each; the exception shows that the chart was still asking for a key
  // after them.
  EXPECT_EQ(console.clock_seconds(), 6);
}

TEST_F(ChartTest, TransmitterChartUsesTheEnteredPositionAndTheStationName) {
  arguments.chart_target = 177;
  arguments.chart_mode = 2;
  arguments.transmitter_latitude = " 51\xF8 30' N";
  arguments.transmitter_longitude = " 00\xF8 07' W";
  arguments.station_name = "BBC WORLD SERVICE";
  plot();
  EXPECT_EQ(arguments.chart_target, 17);
  EXPECT_EQ(console.row_text(1), "             BBC WORLD SERVICE          ");
  // The entered position gives the same hops and miles as the London region chart, which shows
  // that the texts reached the path calculation.
  EXPECT_EQ(console.row_text(2), "        F-Layer Hops= 2   Miles= 4342   ");
}

TEST_F(ChartTest, ReceiverFromTheMenuOnlyWhenEditedIsExactlyOne) {
  const float cases[][2] = {{0, 0}, {2, 0}, {1, 1}};  // receiver_edited, Melbourne used
  for (const auto& c : cases) {
    // Restores chart_target to 163; left at 3 by the previous plot, it would become -157.
    arguments = ChartArguments{};
    arguments.receiver_edited = c[0];
    arguments.receiver_latitude = std::string(propagation::region_table[10].latitude);
    arguments.receiver_longitude = std::string(propagation::region_table[10].longitude);
    plot();
    // Cuts out columns 25 to 38, the label and the distance; 4342 miles identifies the Kansas
    // receiver from COM.DAT.
    std::string miles = console.row_text(2).substr(24, 14);
    EXPECT_EQ(miles == "  Miles= 4342 ", c[1] == 0) << c[0] << ": " << miles;
  }
}

// The antipode's longitude is 180 degrees less 94 38 W, which is 85 22 E. At such points a bearing
// or distance formula can degenerate, so the test checks only the number of lines and their range,
// not the values.
TEST_F(ChartTest, DegeneratePathsStayInsideTheScreen) {
  const char* transmitters[][2] = {
      {" 39  06  N", " 94  38  W"},  // at the receiver
      {" 39  06  S", " 85  22  E"},  // its antipode
      {" 60  00  N", " 94  38  W"},  // on its meridian
      {" 90  00  N", " 00  00  W"},  // at a pole
      {"", ""},                      // no position: 0 degrees
  };
  for (const auto& t : transmitters) {
    for (float long_path : {0.0f, 1.0f}) {
      console.lines.clear();
      arguments = ChartArguments{};
      arguments.chart_target = 177;
      arguments.chart_mode = 2;
      arguments.transmitter_latitude = t[0];
      arguments.transmitter_longitude = t[1];
      arguments.long_path = long_path;
      plot();
      ASSERT_EQ(console.lines.size(), fixed_lines + 100) << t[0];
      for (const Line& l : console.lines) {
        EXPECT_GE(std::min(l.y1, l.y2), 30) << t[0] << " long " << long_path;
        // The limit is 191 rather than 190 because the second MUF line lies one pixel below the
        // first and the ticks reach below the time axis.
        EXPECT_LE(std::max(l.y1, l.y2), 191) << t[0] << " long " << long_path;
      }
    }
  }
}

}  // namespace
