#pragma once
// The MUF chart: 25 hourly predictions of one path drawn on the 320 x 200 screen.

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.hpp"
#include "propagation/hour_curves.hpp"

namespace propchart {

// What a chart reads of the run's values. Positions are texts, latitude first as the
// position editor takes them; the flags are reals, as the run holds them.
struct ChartValues {
  float chart_mode = 0;  // below 1: the region chart_target names; else the entered transmitter
  std::string transmitter_latitude;
  std::string transmitter_longitude;
  float sunspot_number = 0;
  std::string solar_flux_text;
  std::string station_name;
  std::string receiver_latitude;
  std::string receiver_longitude;
  float receiver_edited = 0;  // exactly 1: the menu's receiver instead of COM.DAT's
  std::string chart_date;     // "MM-DD"
  float long_path = 0;        // non-zero: the long path; exactly 1 also shows "LP"
};

// The curves of the hours 0 to 24.
using ChartHours = std::array<propagation::HourCurves, 25>;

// Draws the chart of region r (17: the station's transmitter, titled with its name) on
// the graphics screen and returns its curves: plot_chart's steps without the wait for Esc.
ChartHours draw_chart(platform::Console& console, const platform::RecordFile& config_file, int r,
                      const ChartValues& values);

// Plots the chart and returns when the user presses Esc, leaving the graphics screen.
// Subtracts 160 from chart_target in place. `config_file` is the open COM.DAT, whose
// record 1 gives the receiver unless receiver_edited is exactly 1.
void plot_chart(platform::Machine& machine, const platform::RecordFile& config_file,
                const ChartValues& values, std::int16_t& chart_target);

}  // namespace propchart
