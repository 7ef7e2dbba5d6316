#pragma once
// The dialogs that the menu's D, F, S and P open on the command line (row 9).

#include <cstdint>
#include <string>

#include "platform/console.hpp"

namespace propchart {

// What the plot dialog sets for the chart of the station's transmitter.
constexpr float transmitter_chart_mode = 2.0f;
constexpr std::int16_t transmitter_chart_target = 177;
// The menu's highlight is a list position, and a chart target a region, plus this offset.
constexpr std::int16_t chart_target_offset = 160;

// The dialogs' checks and conversion, also used by the chart export.
bool date_accepted(const std::string& date);
bool flux_accepted(float flux);

void date_dialog(platform::Console& console, std::string& chart_date);
void flux_dialog(platform::Console& console, std::string& solar_flux_text, float& sunspot_number);
void station_dialog(platform::Console& console, std::string& station_name);
// True when the user answered Y: chart_mode is then 2 and chart_target 177, and the menu
// plots the transmitter's chart. Otherwise rows 9 to 12 are blank again.
bool plot_dialog(platform::Console& console, const std::string& station_name,
                 const std::string& transmitter_longitude, const std::string& transmitter_latitude,
                 const std::string& receiver_longitude, const std::string& receiver_latitude,
                 float& chart_mode, std::int16_t& chart_target);

}  // namespace propchart
