#include "tools/window_check.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "propagation/hour_curves.hpp"

namespace {

using tools::Place;

TEST(WindowCheck, PlacesAFrequencyAgainstTheWindow) {
  struct Case {
    float frequency, lower, top;
    Place place;
  };
  const Case cases[] = {
      {10, 5, 12, Place::inside},
      {12, 5, 12, Place::inside},
      {12.01f, 5, 12, Place::above},
      {5, 5, 12, Place::below},
      {5.01f, 5, 12, Place::inside},
      {2, 5, 12, Place::below},
      // A window the lower limit has closed (the MUF lifted to it) holds nothing.
      {6, 6, 6, Place::below},
      {6.5f, 6, 6, Place::above},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tools::place_in_window(c.frequency, c.lower, c.top), c.place)
        << c.frequency << " against " << c.lower << " to " << c.top;
  }
}

TEST(WindowCheck, SunAboveTheHorizon) {
  struct Case {
    float latitude, west_longitude;
    int month;
    float hour;
    bool daylight;
  };
  const Case cases[] = {
      {0, 0, 3, 12, true},
      {0, 0, 3, 0, false},
      // 75 degrees West: local noon at 17 UTC, midnight at 5 UTC, 7 in the morning at 12.
      {40, 75, 6, 17, true},
      {40, 75, 6, 5, false},
      {40, 75, 6, 12, true},
      // 139 degrees East in January: noon near 2:44 UTC.
      {-35, -139, 1, 3, true},
      {-35, -139, 1, 15, false},
      // Midnight sun and polar night.
      {80, 0, 6, 0, true},
      {80, 0, 12, 12, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tools::sun_above_horizon({c.latitude, c.west_longitude}, c.month, c.hour), c.daylight)
        << c.latitude << "/" << c.west_longitude << " month " << c.month << " hour " << c.hour;
  }
}

// A path along the equator from 0 to 20 degrees East, values at 11 and 23 UTC only.
tools::MeasuredRow equator_row(bool long_path) {
  tools::MeasuredRow row;
  row.frequency_mhz = 9.5f;
  row.transmitter_latitude = " 00\xF8 00' N";
  row.transmitter_longitude = "000\xF8 00' E";
  row.receiver_latitude = " 00\xF8 00' N";
  row.receiver_longitude = "020\xF8 00' E";
  row.sunspot_number = 80;
  row.month = 9;
  row.long_path = long_path;
  row.field_dbuv[11] = 31;
  row.field_dbuv[23] = -2;
  return row;
}

TEST(WindowCheck, ChecksTheHoursWithAValueOnTheChartsCurves) {
  const tools::MeasuredRow row = equator_row(false);
  std::vector<tools::CheckedHour> hours = tools::check_row(row, 7);
  ASSERT_EQ(hours.size(), 2u);
  const propagation::PathPlan plan = propagation::plan_path(
      80, propagation::parse_position(row.transmitter_latitude, row.transmitter_longitude),
      propagation::parse_position(row.receiver_latitude, row.receiver_longitude), "09-15", 0);
  for (const tools::CheckedHour& hour : hours) {
    SCOPED_TRACE(hour.hour);
    EXPECT_EQ(hour.row, 7u);
    const propagation::HourCurves curves =
        propagation::hour_curves(plan, static_cast<float>(hour.hour));
    EXPECT_EQ(hour.curves.muf_mhz, curves.muf_mhz);
    EXPECT_EQ(hour.curves.lower_mhz, curves.lower_mhz);
    EXPECT_EQ(hour.curves.upper_mhz, curves.upper_mhz);
    EXPECT_EQ(hour.against_muf, tools::place_in_window(9.5f, curves.lower_mhz, curves.muf_mhz));
    EXPECT_EQ(hour.against_upper, tools::place_in_window(9.5f, curves.lower_mhz, curves.upper_mhz));
    EXPECT_NEAR(hour.path_length_km, 2224, 15);
  }
  EXPECT_EQ(hours[0].hour, 11);
  EXPECT_EQ(hours[0].field_dbuv, 31);
  // The midpoint at 10 degrees East has its noon at 11:20 UTC.
  EXPECT_TRUE(hours[0].daylight);
  EXPECT_EQ(hours[1].hour, 23);
  EXPECT_EQ(hours[1].field_dbuv, -2);
  EXPECT_FALSE(hours[1].daylight);
}

TEST(WindowCheck, ALongPathRowIsCheckedOnTheLongPath) {
  std::vector<tools::CheckedHour> hours = tools::check_row(equator_row(true), 0);
  ASSERT_EQ(hours.size(), 2u);
  EXPECT_NEAR(hours[0].path_length_km, 40030 - 2224, 60);
  // The long path's midpoint lies at 170 degrees West, in the night at 11 UTC and in the
  // day at 23 UTC.
  EXPECT_FALSE(hours[0].daylight);
  EXPECT_TRUE(hours[1].daylight);
}

}  // namespace
