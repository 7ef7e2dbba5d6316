/*
 * Derives the chart's curves from a predicted hour, taking the upper curve from the MUF as
 * predicted, before the lower limit may lift it.
 */
#include "propagation/hour_curves.hpp"

namespace propagation {

HourCurves hour_curves(const HourPrediction& prediction) {
  float muf = prediction.muf;
  const float lower_limit = prediction.lower_limit;
  float upper = 1.1f * muf;
  // Decides for a MUF below 20, where a tenth of it is less than 2.
  if (upper - muf < 2) upper = muf + 2;
  if (lower_limit > muf) muf = lower_limit;
  if (lower_limit > upper) upper = lower_limit;
  return HourCurves{muf, upper, lower_limit};
}

HourCurves hour_curves(const PathPlan& plan, float hour) {
  return hour_curves(predict_hour(plan, hour));
}

}  // namespace propagation
