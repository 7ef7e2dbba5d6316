#include "propchart/muf_chart.hpp"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/config_record.hpp"
#include "common/numbers.hpp"
#include "propagation/hour_curves.hpp"
#include "propagation/path_geometry.hpp"
#include "propagation/regions.hpp"
#include "propchart/dialogs.hpp"

namespace propchart {
namespace {

using platform::write_at;

constexpr int station_title = 17;
// Titles by region number; the chart spells them differently from the menu's labels.
constexpr std::array<std::string_view, 16> region_titles = {
    "C.AMERICA (Belize)", "S.AMERICA (Brasila)", "W.EUROPE (London)",     "SCAND. (Stockholm)",
    "E.EUROPE (Moscow)",  "MID EAST (Kuwait)",   "C.AFRICA (Zaire)",      "S.AF.(Johannesburg)",
    "INDIA (New Delhi)",  "FAR EAST (Tokyo)",    "AUSTRALIA (Melbourne)", "SE ASIA (Singapore)",
    "S.EUROPE (Athens)",  "N.EUROPE (Warsaw)",   "N.AFRICA (Tunis)",      "N.AMERICA (Kansas)",
};

struct Label {
  int row;
  std::string_view text;
};
// In this order: "   R" shares row 9 with the label 30 and is written over its blanks.
constexpr std::array<Label, 14> axis_labels = {{
    {24, "      0"},
    {19, "     10"},
    {14, "     20"},
    {9, "     30"},
    {4, "     40"},
    {8, "   F"},
    {9, "   R"},
    {10, "   E"},
    {11, "   Q"},
    {13, "   |"},
    {15, "   M"},
    {16, "   h"},
    {17, "   z"},
    {25, "  UTC: 0       6      12     18      24"},
}};

constexpr std::uint16_t dashed_line = 0xCCCC;
constexpr float top_y = 30;      // 40 MHz
constexpr float bottom_y = 190;  // 0 MHz

struct Frame {
  int x1, y1, x2, y2;
};
constexpr std::array<Frame, 8> frame_lines = {{
    {60, 30, 60, 190},
    {61, 30, 61, 190},
    {60, 190, 300, 190},
    {60, 189, 300, 189},
    {300, 30, 300, 190},
    {299, 30, 299, 190},
    {300, 30, 60, 30},
    {300, 31, 60, 31},
}};

void draw_frame(platform::Console& console) {
  for (const Frame& f : frame_lines) console.line(f.x1, f.y1, f.x2, f.y2, platform::solid_line);
}

// A cross every 2 hours and every 5 MHz, and ticks on the axes.
void draw_grid_marks(platform::Console& console) {
  for (int v = 49; v <= 189; v += 20) {
    console.line(60, v + 2, 60, v + 1, platform::solid_line);
    for (int x = 80; x <= 280; x += 20) console.line(x, v + 2, x, v, platform::solid_line);
  }
  for (int v = 59; v <= 279; v += 20) {
    for (int y = 170; y >= 50; y -= 20) console.line(v, y, v + 2, y, platform::solid_line);
    console.line(v + 1, 30, v + 2, 30, platform::solid_line);
  }
}

void write_axis_labels(platform::Console& console) {
  for (const Label& label : axis_labels) write_at(console, label.row, 1, label.text);
}

struct PathEnds {
  propagation::SignedPosition transmitter;
  propagation::SignedPosition receiver;
};

// The transmitter is region r or the entered position; the receiver is the station
// position of record 1 of the configuration file unless the menu's one was edited. A read
// that fails, or a region number outside the table, leaves the texts empty (0 degrees).
PathEnds choose_path_ends(const platform::RecordFile& config_file, int r,
                          const ChartValues& values) {
  std::string tx_longitude, tx_latitude;
  if (values.chart_mode < 1) {
    if (r >= 1 && r <= static_cast<int>(propagation::region_table.size())) {
      tx_longitude =
          std::string(propagation::region_table[static_cast<std::size_t>(r - 1)].longitude);
      tx_latitude =
          std::string(propagation::region_table[static_cast<std::size_t>(r - 1)].latitude);
    }
  } else {
    tx_longitude = values.transmitter_longitude;
    tx_latitude = values.transmitter_latitude;
  }
  std::string rx_longitude, rx_latitude;
  if (common::ConfigRecord record; common::read_config(config_file, record)) {
    rx_latitude = record.receiver_latitude;
    rx_longitude = record.receiver_longitude;
  }
  if (values.receiver_edited == 1) {
    rx_longitude = values.receiver_longitude;
    rx_latitude = values.receiver_latitude;
  }
  return {propagation::parse_position(tx_latitude, tx_longitude),
          propagation::parse_position(rx_latitude, rx_longitude)};
}

struct CurveY {
  float muf = 0;
  float lower = 0;
  float upper = 0;
};

float y_of(float frequency) {
  float y = bottom_y - 4 * frequency;
  // A value that is no number (a degenerate path) is drawn at 0 MHz.
  return std::isnan(y) ? bottom_y : y;
}

// The curve points, clamped to the plot area (curves stop at the 40 MHz edge).
CurveY curve_y(const propagation::HourCurves& hour) {
  CurveY y{y_of(hour.muf_mhz), y_of(hour.lower_mhz), y_of(hour.upper_mhz)};
  if (y.muf > 200) y.muf = bottom_y;
  if (y.lower >= 200) y.lower = bottom_y;
  if (y.upper >= 200) y.upper = bottom_y;
  for (float* value : {&y.muf, &y.lower, &y.upper}) {
    if (*value <= top_y) *value = top_y;
  }
  return y;
}

// A real coordinate goes to the nearest pixel, one exactly halfway to the even pixel
// (the default rounding mode).
int pixel_of(float coordinate) { return static_cast<int>(std::nearbyint(coordinate)); }

void draw_curves(platform::Console& console, int x, const CurveY& now, int xp,
                 const CurveY& before) {
  console.line(x, pixel_of(now.muf), xp, pixel_of(before.muf), platform::solid_line);
  console.line(x, pixel_of(now.muf + 1), xp, pixel_of(before.muf + 1), platform::solid_line);
  console.line(x, pixel_of(now.lower), xp, pixel_of(before.lower), platform::solid_line);
  console.line(x, pixel_of(now.upper), xp, pixel_of(before.upper), dashed_line);
}

void write_values(platform::Console& console, const propagation::HourPrediction& last,
                  const std::string& solar_flux_text, float long_path) {
  float shown_beam = std::floor(10 * last.beam) / 10;
  write_at(console, 2, 1, "        F-Layer Hops=" + common::format_number(last.hop_count));
  write_at(console, 2, 25, "  Miles=" + common::format_number(std::floor(last.miles)));
  // The flux has the three columns before the beam; a longer text (typed in the flux
  // dialog) would run on past the beam's value and onto the next row.
  write_at(console, 3, 1, "        Solar Flux  =" + solar_flux_text.substr(0, 3));
  write_at(console, 3, 25, "  Beam =" + common::format_number(shown_beam));
  if (long_path == 1) write_at(console, 3, 1, "LP");
}

// Blinks "Esc" at the top left, one second on and one off, until Esc is pressed.
void wait_for_escape(platform::Console& console) {
  while (true) {
    std::string key = console.inkey();
    console.locate(1, 1);
    if (platform::is_key(key, platform::key_escape)) return;
    console.pause_seconds(1);
    console.print("Esc");
    console.pause_seconds(1);
    write_at(console, 1, 1, "   ");
  }
}

}  // namespace

ChartHours draw_chart(platform::Console& console, const platform::RecordFile& config_file, int r,
                      const ChartValues& values) {
  console.cls();
  console.screen_graphics();

  if (r >= 1 && r <= static_cast<int>(region_titles.size())) {
    write_at(console, 1, 14, region_titles[static_cast<std::size_t>(r - 1)]);
  } else if (r == station_title) {
    write_at(console, 1, 14, values.station_name);
  }
  draw_frame(console);
  draw_grid_marks(console);
  write_axis_labels(console);

  PathEnds ends = choose_path_ends(config_file, r, values);
  const propagation::PathPlan plan = propagation::plan_path(
      values.sunspot_number, ends.transmitter, ends.receiver, values.chart_date, values.long_path);
  ChartHours hours;
  propagation::HourPrediction prediction;
  CurveY before;
  for (int h = 0; h <= 24; ++h) {
    prediction = propagation::predict_hour(plan, static_cast<float>(h));
    propagation::HourCurves& hour = hours[static_cast<std::size_t>(h)];
    hour = propagation::hour_curves(prediction);
    CurveY now = curve_y(hour);
    if (h == 0) before = now;
    int x = 60 + 10 * h;
    draw_curves(console, x, now, x - (h == 0 ? 0 : 10), before);
    before = now;
  }
  write_values(console, prediction, values.solar_flux_text, values.long_path);
  return hours;
}

void plot_chart(platform::Machine& machine, const platform::RecordFile& config_file,
                const ChartValues& values, std::int16_t& chart_target) {
  chart_target = static_cast<std::int16_t>(chart_target - chart_target_offset);
  draw_chart(machine.console, config_file, chart_target, values);
  wait_for_escape(machine.console);
}

}  // namespace propchart
