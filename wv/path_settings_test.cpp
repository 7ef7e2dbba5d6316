/*
 * Runs the gathering of prediction settings against a test machine, once with station files
 * present and once with an empty disk. The second case shows that the defaults come from absent
 * files and that reading leaves the disk empty.
 */
#include "wv/path_settings.hpp"

#include <gtest/gtest.h>

#include "common/config_record.hpp"
#include "common/receiver_state_record.hpp"
#include "tests/support/station_files.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::TestMachine;

// The receiver of COM.DAT, the sunspot number of TEMP.DAT, the date of the system clock
// and the hour of the time asked for.
TEST(PathSettings, TakeTheStationFilesAndTheClock) {
  TestMachine test;
  test.console.set_clock(*platform::parse_utc_time("2026-12-30T18:40"));
  testing_support::write_kansas_station(test);
  common::ConfigRecord config = common::decode_config(test.read_file("COM.DAT"));

  // The time passed in differs from the clock's 18:40, so the hour of 21 can only come from the
  // argument; its five minutes are dropped.
  wv::PathSettings settings =
      wv::path_settings(test.machine, *platform::parse_utc_time("2026-12-30T21:05"), 1.0f);
  propagation::SignedPosition kansas =
      propagation::parse_position(config.receiver_latitude, config.receiver_longitude);
  EXPECT_EQ(settings.receiver.latitude, kansas.latitude);
  EXPECT_EQ(settings.receiver.longitude, kansas.longitude);
  EXPECT_GT(settings.receiver.longitude, 90.0f);  // West is positive
  EXPECT_EQ(settings.sunspot_number, 104.96f);
  EXPECT_EQ(settings.chart_date, test.console.system_date().substr(0, 5));
  // The literal guards against a system date whose first five characters are not month and day,
  // which the comparison above would let through.
  EXPECT_EQ(settings.chart_date, "12-30");
  EXPECT_EQ(settings.utc_hour, 21.0f);
  EXPECT_EQ(settings.long_path, 1.0f);
  EXPECT_EQ(wv::solar_summary(test.disk), "SSN 104.96 flux 150");
}

TEST(PathSettings, MissingFilesAreNotCreated) {
  TestMachine test;
  wv::PathSettings settings = wv::path_settings(test.machine, {2026, 12, 30, 18, 40}, 0.0f);
  EXPECT_EQ(settings.sunspot_number, 0.0f);
  EXPECT_EQ(settings.receiver.latitude, 0.0f);
  EXPECT_EQ(wv::solar_summary(test.disk), "SSN 0 flux ?");
  // Checked last, so that it covers both the settings and the summary.
  EXPECT_TRUE(test.files().empty());
}

}  // namespace
