#pragma once
// The three curves of one hour as the chart draws them, in MHz before they become pixels
// (so not clamped at 40 MHz).

#include "propagation/muf_model.hpp"

namespace propagation {

// The MUF and the upper curve are already lifted to the lower limit where it lies above
// them.
struct HourCurves {
  float muf_mhz = 0;
  float upper_mhz = 0;
  float lower_mhz = 0;
};

// The curves of a predicted hour: the upper curve at 1.1 x MUF, but at least 2 MHz above
// it, and the lower limit as the floor of both others.
HourCurves hour_curves(const HourPrediction& prediction);

// The curves of the planned path at the UTC hour `hour` (0 to 24).
HourCurves hour_curves(const PathPlan& plan, float hour);

}  // namespace propagation
