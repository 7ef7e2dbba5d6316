#pragma once
// The MUF chart: 25 hourly predictions of one path drawn on the 320 x 200 screen.

#include <cstdint>
#include <string>

#include "platform/machine.hpp"

namespace propchart {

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
