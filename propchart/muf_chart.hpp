#pragma once
// The MUF chart: 25 hourly predictions of one path drawn on the 320 x 200 screen.

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.hpp"

namespace propchart {

// The three curves of one hour as the chart draws them, in MHz before they become pixels
// (so not clamped at 40 MHz): the MUF and the upper curve are already lifted to the lower
// limit.
struct ChartHour {
  float muf_mhz = 0;
  float upper_mhz = 0;
  float lower_mhz = 0;
};
using ChartHours = std::array<ChartHour, 25>;  // hours 0 to 24

// Draws the chart of region r (17: the station's transmitter, titled with its name) on
// the graphics screen and returns its curves; plot_chart's steps without the wait for Esc.
ChartHours draw_chart(platform::Console& console, platform::RecordFile& config_file, int r,
                      float chart_mode, const std::string& transmitter_longitude,
                      const std::string& transmitter_latitude, float sunspot_number,
                      const std::string& solar_flux_text, const std::string& station_name,
                      const std::string& receiver_longitude, const std::string& receiver_latitude,
                      float receiver_edited, const std::string& chart_date, float long_path);

// Plots the chart and returns when the user presses Esc, leaving the graphics screen.
// Subtracts 160 from chart_target in place. `config_file` is the open COM.DAT, whose
// record 1 gives the receiver unless receiver_edited is exactly 1.
void plot_chart(platform::Machine& machine, platform::RecordFile& config_file,
                std::int16_t& chart_target, float& chart_mode, std::string& transmitter_longitude,
                std::string& transmitter_latitude, float& sunspot_number,
                std::string& solar_flux_text, std::string& station_name,
                std::string& receiver_longitude, std::string& receiver_latitude,
                float& receiver_edited, std::string& chart_date, float& long_path);

}  // namespace propchart
