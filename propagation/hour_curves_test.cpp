#include "propagation/hour_curves.hpp"

#include <gtest/gtest.h>

#include "propagation/regions.hpp"

namespace {

TEST(HourCurves, UpperCurveAndLowerLimitAsTheChartDrawsThem) {
  struct Case {
    float muf, lower_limit;
    float expected_muf, expected_upper, expected_lower;
  };
  const Case cases[] = {
      {30, 3, 30, 33, 3},    // 1.1 x MUF
      {10, 3, 10, 12, 3},    // at least 2 MHz above the MUF
      {0, 0, 0, 2, 0},       // no MUF: the upper curve still 2 MHz up
      {10, 11, 11, 12, 11},  // the lower limit lifts the MUF only
      {30, 31, 31, 33, 31},  // ... and the upper curve stays 1.1 x the MUF before
      {6.96f, 13.05f, 13.05f, 13.05f, 13.05f},  // above both: all three follow it
  };
  for (const Case& c : cases) {
    propagation::HourPrediction prediction;
    prediction.muf = c.muf;
    prediction.lower_limit = c.lower_limit;
    propagation::HourCurves curves = propagation::hour_curves(prediction);
    SCOPED_TRACE(testing::Message() << "MUF " << c.muf << " lower limit " << c.lower_limit);
    EXPECT_FLOAT_EQ(curves.muf_mhz, c.expected_muf);
    EXPECT_FLOAT_EQ(curves.upper_mhz, c.expected_upper);
    EXPECT_FLOAT_EQ(curves.lower_mhz, c.expected_lower);
  }
}

TEST(HourCurves, PlannedPathAtAnHourGivesThatHoursCurves) {
  // The long path from Kansas to Belize at 18 UTC, sunspot number 0: the lower limit lies
  // more than 2 MHz above the MUF, so all three curves are the lower limit.
  const propagation::PathPlan plan = propagation::plan_path(
      0, propagation::region_position(1), propagation::region_position(16), "06-15", 1);
  const propagation::HourPrediction prediction = propagation::predict_hour(plan, 18);
  ASSERT_GT(prediction.lower_limit, prediction.muf + 2);
  propagation::HourCurves curves = propagation::hour_curves(plan, 18);
  EXPECT_EQ(curves.muf_mhz, prediction.lower_limit);
  EXPECT_EQ(curves.upper_mhz, prediction.lower_limit);
  EXPECT_EQ(curves.lower_mhz, prediction.lower_limit);
  EXPECT_NE(propagation::hour_curves(plan, 12).muf_mhz, curves.muf_mhz);
}

}  // namespace
