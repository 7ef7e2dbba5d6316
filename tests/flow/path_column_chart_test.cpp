// WV's path column and propchart's chart of the same transmitter: for every hour, both
// paths and a few transmitters, the column's MUF and lower limit are the chart's, bit for
// bit.
#include <gtest/gtest.h>

#include <vector>

#include "common/config_record.hpp"
#include "common/fixed_text.hpp"
#include "common/receiver_state_record.hpp"
#include "propchart/muf_chart.hpp"
#include "tests/support/station_files.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/broadcast_transmitter.hpp"
#include "wv/path_column.hpp"
#include "wv/path_settings.hpp"
#include "wv/wv_menu.hpp"

namespace {

using testing_support::TestMachine;

constexpr int transmitter_chart = 17;

// Four transmitters, two sunspot numbers and both long_path values give 16 charts. Each chart is
// checked at 24 hours, so the test makes 384 comparisons of each limit.
TEST(PathColumnChart, ColumnGivesTheChartsMufAndLowerLimit) {
  TestMachine test;
  common::ConfigRecord config;
  // \xF8 is the degree sign in code page 437. The space after it ends the hex escape, which would
  // otherwise take in a following hex digit.
  config.receiver_latitude = " 39\xF8 06' N";
  config.receiver_longitude = "094\xF8 38' W";
  auto bytes = common::encode_config(config);
  test.write_file("COM.DAT", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  platform::RecordFile config_file = test.disk.open_record("COM.DAT", common::config_record_length);
  // North and south latitudes and east and west longitudes all occur, so a lost sign or a wrong
  // N/S or E/W letter shows up as a mismatch.
  const common::GeoPosition transmitters[] = {
      {52.31f, -2.72f}, {1.42f, 103.73f}, {-36.33f, 145.42f}, {12.21f, -68.30f}};
  const float sunspot_numbers[] = {104.96f, -7.14f};
  for (const common::GeoPosition& transmitter : transmitters) {
    for (float sunspot_number : sunspot_numbers) {
      for (float long_path : {0.0f, 1.0f}) {
        wv::PositionTexts texts = wv::position_texts(transmitter);
        propchart::ChartValues values;
        values.chart_mode = 1;
        // The chart takes the transmitter as text, while the predictor below takes model_position
        // of the same floats. Exact equality needs both routes to arrive at the same position.
        values.transmitter_latitude = texts.latitude;
        values.transmitter_longitude = texts.longitude;
        values.sunspot_number = sunspot_number;
        values.chart_date = "12-30";
        values.long_path = long_path;
        // The receiver fields of values stay unset here; the receiver's position is in the COM.DAT
        // record behind config_file.
        propchart::ChartHours chart =
            propchart::draw_chart(test.console, config_file, transmitter_chart, values);
        for (int hour = 0; hour < 24; ++hour) {
          wv::PathSettings settings;
          settings.sunspot_number = sunspot_number;
          settings.chart_date = "12-30";
          settings.long_path = long_path;
          // Parsed from the same two texts that were encoded into COM.DAT, so both sides start
          // from one receiver position.
          settings.receiver =
              propagation::parse_position(config.receiver_latitude, config.receiver_longitude);
          settings.utc_hour = static_cast<float>(hour);
          // The hour is part of the settings, so each hour needs its own predictor, while one
          // draw_chart call returns the whole day.
          wv::PathPredictor predictor(settings);
          const propagation::HourCurves& column = predictor.curves(wv::model_position(transmitter));
          const propagation::HourCurves& charted = chart[static_cast<std::size_t>(hour)];
          EXPECT_EQ(column.muf_mhz, charted.muf_mhz) << texts.latitude << " hour " << hour;
          EXPECT_EQ(column.lower_mhz, charted.lower_mhz) << texts.latitude << " hour " << hour;
        }
      }
    }
  }
}

// WV's on-now screen, Enter on a broadcast, then propchart's chart of the transmitter that
// Enter left in TEMP.DAT: the chart's MUF and lower limit at the hour are the ones the
// column shows.
TEST(PathColumnChart, EnterOnABroadcastLeavesThePathThatPropchartCharts) {
  TestMachine test("N{Enter}");
  // 18:40 falls within the broadcast's 1800-1900, and DAILY admits the date, so the on-now screen
  // has a row for Enter to act on.
  test.console.set_clock(*platform::parse_utc_time("2026-12-30T18:40"));
  testing_support::write_kansas_station(test);
  common::BroadcastRecord broadcast;
  broadcast.freq_mhz = "09.41000";
  broadcast.title = "Albion World R ,G";
  broadcast.start_time = "1800";
  broadcast.end_time = "1900";
  broadcast.days = "DAILY";
  broadcast.detail_2 = "Woofferton";
  auto stored = common::encode_broadcast(broadcast);
  test.write_file("SWDB.DAT", {stored.begin(), stored.end()});
  ASSERT_EQ(test.run(wv::run_wv), "out of keys");
  // Taken before draw_chart, which draws on this same console. Offset 50 and length 10 are screen
  // columns 51 to 60.
  std::string shown = testing_support::screen_row(test.console, 5).substr(50, 10);

  common::ReceiverStateRecord left = common::decode_receiver_state(test.read_file("TEMP.DAT"));
  propchart::ChartValues values;
  values.chart_mode = 1;
  values.transmitter_latitude = left.transmitter_latitude;
  values.transmitter_longitude = left.transmitter_longitude;
  values.sunspot_number = left.sunspot_number;
  values.chart_date = test.console.system_date().substr(0, 5);
  platform::RecordFile config_file = test.disk.open_record("COM.DAT", common::config_record_length);
  propchart::ChartHours chart =
      propchart::draw_chart(test.console, config_file, transmitter_chart, values);
  // Index 18 is the hour of the 18:40 clock; the minutes play no part in choosing it.
  const propagation::HourCurves& charted = chart[18];

  wv::PathVerdict verdict =
      wv::PathPredictor(wv::path_settings(test.machine, {2026, 12, 30, 18, 40}, 0))
          .verdict(broadcast);
  EXPECT_EQ(verdict.muf_mhz, charted.muf_mhz);
  EXPECT_EQ(verdict.lower_mhz, charted.lower_mhz);
  EXPECT_EQ(verdict.state, wv::path_state(9.41f, charted));
  // The checks above tie the verdict to the chart, and this one ties the text on the screen to the
  // verdict.
  EXPECT_EQ(shown, common::fixed_text(wv::path_column_text(verdict), 10));
}

}  // namespace
