/*
 * Compares measured hours with the curves the propagation model gives for the same path. check_row
 * parses the row's positions and plans the path once, then takes the curves from that plan for
 * each hour that has a value. It places the measured frequency against two windows with the same
 * lower limit, and judges daylight at the path's midpoint.
 */
#include "tools/window_check.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "propagation/muf_model.hpp"

namespace tools {
namespace {

// "MM-15": the chart's date for a month.
std::string middle_of_month(int month) {
  char date[8];
  std::snprintf(date, sizeof date, "%02d-15", month);
  return date;
}

}  // namespace

// The top is tested first, which decides the result when the window is empty or reversed: with
// lower 8 and top 6, a frequency of 7 is above, not below.
Place place_in_window(float frequency, float lower, float top) {
  if (frequency > top) return Place::above;
  if (frequency <= lower) return Place::below;
  return Place::inside;
}

bool sun_above_horizon(const propagation::SignedPosition& point, int month, float hour) {
  const float declination =
      propagation::degrees_to_radians(propagation::solar_declination(static_cast<float>(month)));
  const float latitude = propagation::degrees_to_radians(point.latitude);
  // West-positive longitude: local noon is at 12 + longitude / 15 UTC.
  const float hour_angle = propagation::degrees_to_radians(point.longitude - 15 * (hour - 12));
  // This sum is the sine of the sun's elevation, so it is above 0 exactly when the sun is above
  // the horizon; no arcsine is needed.
  return std::sin(latitude) * std::sin(declination) +
             std::cos(latitude) * std::cos(declination) * std::cos(hour_angle) >
         0;
}

std::vector<CheckedHour> check_row(const MeasuredRow& row, std::size_t index) {
  const propagation::SignedPosition transmitter =
      propagation::parse_position(row.transmitter_latitude, row.transmitter_longitude);
  const propagation::SignedPosition receiver =
      propagation::parse_position(row.receiver_latitude, row.receiver_longitude);
  const propagation::PathPlan plan =
      propagation::plan_path(row.sunspot_number, transmitter, receiver, middle_of_month(row.month),
                             row.long_path ? 1.0f : 0.0f);
  const propagation::PathGeometry& path = plan.geometry;
  // Half the path angle from the receiver along the planned beam. The geometry already reflects
  // the long-path choice, so a long-path row gets the midpoint on the far side of the globe.
  const propagation::SignedPosition midpoint =
      propagation::point_along_beam(receiver, path.beam, path.path_angle / 2);
  std::vector<CheckedHour> hours;
  for (int hour = 0; hour < static_cast<int>(row.field_dbuv.size()); ++hour) {
    const auto& field = row.field_dbuv[static_cast<std::size_t>(hour)];
    // Hours without a value give no entry, so a position in the result is not an hour; use `hour`
    // instead.
    if (!field) continue;
    CheckedHour checked;
    checked.row = index;
    checked.hour = hour;
    checked.frequency_mhz = row.frequency_mhz;
    checked.field_dbuv = *field;
    checked.sunspot_number = row.sunspot_number;
    checked.path_length_km = path.path_length;
    checked.daylight = sun_above_horizon(midpoint, row.month, static_cast<float>(hour));
    checked.curves = propagation::hour_curves(plan, static_cast<float>(hour));
    checked.against_muf =
        place_in_window(row.frequency_mhz, checked.curves.lower_mhz, checked.curves.muf_mhz);
    checked.against_upper =
        place_in_window(row.frequency_mhz, checked.curves.lower_mhz, checked.curves.upper_mhz);
    hours.push_back(checked);
  }
  return hours;
}

}  // namespace tools
