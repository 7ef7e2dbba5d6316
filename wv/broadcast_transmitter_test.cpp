/*
 * Checks how a broadcast record is turned into a transmitter position, and how a position becomes
 * the texts and the signed numbers the model takes. The records are built in the shape dbimport
 * gives them, so reading the code out of the title is tested along with the lookup. The text and
 * model tests start from plain coordinates and need no record.
 */
#include "wv/broadcast_transmitter.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fourteen characters of station and the two of " ," put the code at offset 16, the title's
// character 17, whatever the length of the station's name.
common::BroadcastRecord schedule_record(const char* station, const char* itu, const char* site) {
  common::BroadcastRecord record;
  // As dbimport writes a SW_UPD.DBF record: 14 characters of the station, " ,", the code.
  record.title = common::fixed_text(common::fixed_text(station, 14) + " ," + itu, 25);
  record.detail_1 = common::fixed_text("Eu", 10);
  record.detail_2 = common::fixed_text(site, 10);
  return record;
}

TEST(BroadcastTransmitter, ScheduleRecordsGiveTheirCodeAndSite) {
  struct Case {
    const char* station;
    const char* itu;
    const char* site;
    float latitude, longitude;  // expected within a tenth of a degree
  };
  // The two rows with code D lie far apart, 42.0 and 51.0 north, so the site has to count beside
  // the code; "/CVA" gives the place of the CVA row. An empty site still gives a position for AUT.
  const Case cases[] = {
      {"Albion World Radio", "G", "Woofferton", 52.3f, -2.7f},
      {"Radio", "D", "/CVA", 42.0f, 12.3f},
      {"Stimme vom Rhein", "D", "J\x81lich", 51.0f, 6.4f},
      {"Radio Donau Intl", "AUT", "", 48.0f, 16.5f},
      {"Vatican Radio", "CVA", "Santa Mari", 42.05f, 12.3f},
  };
  for (const Case& c : cases) {
    common::BroadcastRecord record = schedule_record(c.station, c.itu, c.site);
    EXPECT_EQ(wv::broadcast_itu_code(record), c.itu);
    auto position = wv::broadcast_transmitter(record);
    ASSERT_TRUE(position.has_value()) << c.station;
    EXPECT_NEAR(position->latitude, c.latitude, 0.1f) << c.station;
    EXPECT_NEAR(position->longitude, c.longitude, 0.1f) << c.station;
  }
}

TEST(BroadcastTransmitter, RecordsWithoutUsableCodesHaveNoPosition) {
  common::BroadcastRecord from_wv_update;
  // The comma stands at offset 20 here, not at 15 as in a schedule record, so the day after it
  // must not be taken for a code.
  from_wv_update.title = common::fixed_text("Radio Sakura        , Mon", 25);
  from_wv_update.detail_2 = common::fixed_text("Yamata", 10);
  EXPECT_EQ(wv::broadcast_itu_code(from_wv_update), "");
  EXPECT_FALSE(wv::broadcast_transmitter(from_wv_update).has_value());
  EXPECT_FALSE(wv::broadcast_transmitter(schedule_record("Radio", "XYZ", "Nowhere")).has_value());
  EXPECT_FALSE(wv::broadcast_transmitter(schedule_record("Radio", "", "")).has_value());
  common::BroadcastRecord empty;
  EXPECT_FALSE(wv::broadcast_transmitter(empty).has_value());
}

TEST(BroadcastTransmitter, PositionTextsAreTheEditorsForm) {
  struct Case {
    common::GeoPosition position;
    const char* latitude;
    const char* longitude;
  };
  // Minutes are rounded, not cut: 0.91 of a degree is 54.6 minutes and gives 55. In the last row
  // 1.999 is 59.94 minutes past 1 degree, which has to carry to 02 degrees 00, and -0.01 keeps its
  // W at 0 degrees.
  const Case cases[] = {
      {{52.65f, 12.91f}, " 52\xF8 39' N", "012\xF8 55' E"},
      {{-36.33f, 145.42f}, " 36\xF8 20' S", "145\xF8 25' E"},
      {{27.46f, -80.93f}, " 27\xF8 28' N", "080\xF8 56' W"},
      {{1.999f, -0.01f}, " 02\xF8 00' N", "000\xF8 01' W"},
  };
  for (const Case& c : cases) {
    wv::PositionTexts texts = wv::position_texts(c.position);
    EXPECT_EQ(texts.latitude, c.latitude);
    EXPECT_EQ(texts.longitude, c.longitude);
  }
}

TEST(BroadcastTransmitter, ModelPositionIsNorthAndWestPositiveToTheMinute) {
  propagation::SignedPosition model = wv::model_position({52.65f, 12.91f});
  // 52.65 is 52 degrees 39 minutes exactly, but 12.91 becomes 12.9167 after rounding; the
  // tolerance of 1e-4 would reject the unrounded value.
  EXPECT_NEAR(model.latitude, 52.0f + 39.0f / 60, 1e-4f);
  EXPECT_NEAR(model.longitude, -(12.0f + 55.0f / 60), 1e-4f);
  model = wv::model_position({-34.6f, -58.4f});
  EXPECT_NEAR(model.latitude, -(34.0f + 36.0f / 60), 1e-4f);
  EXPECT_NEAR(model.longitude, 58.0f + 24.0f / 60, 1e-4f);
}

}  // namespace
