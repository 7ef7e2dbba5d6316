#pragma once
// Each measured hour against the chart's curves for its path: whether the measured
// frequency lay inside the window between the lower limit and the MUF, above the MUF or
// below the lower limit. The curves come from the propagation library, the very code the
// chart draws with.

#include <cstddef>
#include <vector>

#include "propagation/hour_curves.hpp"
#include "propagation/path_geometry.hpp"
#include "tools/measured_data.hpp"

namespace tools {

enum class Place { inside, above, below };

// Where `frequency` lies against the window lower < f <= top.
Place place_in_window(float frequency, float lower, float top);

// Whether the sun stands above the horizon at `point` at the UTC hour `hour` of month
// `month`, with the model's declination of the sun for that month.
bool sun_above_horizon(const propagation::SignedPosition& point, int month, float hour);

struct CheckedHour {
  std::size_t row = 0;  // index of the measured row
  int hour = 0;         // UTC, 0 to 23
  float frequency_mhz = 0;
  float field_dbuv = 0;
  float sunspot_number = 0;
  float path_length_km = 0;  // of the path the row was measured on
  bool daylight = false;     // at the path's midpoint
  propagation::HourCurves curves;
  Place against_muf = Place::inside;    // window: lower limit to MUF
  Place against_upper = Place::inside;  // window: lower limit to the upper curve
};

// Every hour of the row that has a value, checked against the chart's curves for the
// row's path: its positions, its sunspot number, the 15th of its month and the path it was
// measured on. `index` is the row's index, kept in each hour.
std::vector<CheckedHour> check_row(const MeasuredRow& row, std::size_t index);

}  // namespace tools
