/*
 * Checks the window test and the column texts on fixed numbers, then the predictor on built
 * records. The predictor tests compute no expected MUF by hand: they compare a verdict with the
 * curves of the same position, or verdicts under different settings with each other. The settings
 * share one receiver, date and sunspot number, so that only the hour or the path differs.
 */
#include "wv/path_column.hpp"

#include <gtest/gtest.h>

#include "common/fixed_text.hpp"
#include "wv/broadcast_transmitter.hpp"

namespace {

common::BroadcastRecord record(const char* freq, const char* itu, const char* site) {
  common::BroadcastRecord r;
  r.freq_mhz = freq;
  // The code follows a name field of 14 characters and " ,", all within a title of 25; the site
  // has 10, which is why "Santa Mari" stands cut below.
  r.title = common::fixed_text(common::fixed_text("Station", 14) + " ," + itu, 25);
  r.detail_2 = common::fixed_text(site, 10);
  return r;
}

wv::PathSettings kansas_at(float hour) {
  wv::PathSettings settings;
  settings.sunspot_number = 104.96f;
  settings.chart_date = "12-30";
  // The blank after \xF8 also ends the escape: a hex escape takes in every hex digit that follows
  // it.
  settings.receiver = propagation::parse_position(" 39\xF8 06' N", " 94\xF8 38' W");
  settings.utc_hour = hour;
  return settings;
}

TEST(PathColumn, FrequencyAgainstTheWindow) {
  // The 14.0 plays no part in the state: 12.01 is already above the MUF although it is below 14.0.
  const propagation::HourCurves curves{12.0f, 14.0f, 4.0f};
  struct Case {
    float mhz;
    wv::PathState state;
  };
  const Case cases[] = {
      {3.9f, wv::PathState::absorbed},   {4.0f, wv::PathState::absorbed},
      {4.01f, wv::PathState::open},      {9.65f, wv::PathState::open},
      {12.0f, wv::PathState::open},      {12.01f, wv::PathState::above_muf},
      {21.5f, wv::PathState::above_muf},
  };
  for (const Case& c : cases) EXPECT_EQ(wv::path_state(c.mhz, curves), c.state) << c.mhz;
}

TEST(PathColumn, TextsNameTheStateAndTheMuf) {
  struct Case {
    wv::PathVerdict verdict;
    const char* text;
  };
  // 9.96 rounds up to a longer number, and 123.46 fills the column to its last character.
  const Case cases[] = {
      {{wv::PathState::open, 14.24f, 3.0f}, "open 14.2"},
      {{wv::PathState::open, 9.96f, 3.0f}, "open 10.0"},
      {{wv::PathState::above_muf, 9.81f, 3.0f}, "MUF 9.8"},
      {{wv::PathState::absorbed, 9.81f, 3.0f}, "absorbed"},
      {{wv::PathState::unknown, 0, 0}, "?"},
      {{wv::PathState::open, 123.46f, 3.0f}, "open 123.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wv::path_column_text(c.verdict), c.text);
    EXPECT_LE(wv::path_column_text(c.verdict).size(), wv::path_column_width);
  }
}

// Records of one transmitter share one prediction; each verdict is the curves' of its path.
TEST(PathColumn, EachDistinctTransmitterIsPredictedOnce) {
  wv::PathPredictor predictor(kansas_at(18));
  const common::BroadcastRecord records[] = {
      record("06.19500", "G", "Woofferton"), record("09.41000", "G", "Woofferton"),
      record("15.40000", "G", "Woofferton"), record("07.25000", "CVA", "Santa Mari"),
      record("11.62000", "CVA", ""),         record("05.00000", "XYZ", "Nowhere"),
  };
  for (const common::BroadcastRecord& r : records) {
    wv::PathVerdict verdict = predictor.verdict(r);
    // A record without a position adds no path, so it must not raise the count checked at the end.
    if (r.title.find("XYZ") != std::string::npos) {
      EXPECT_EQ(verdict.state, wv::PathState::unknown);
      continue;
    }
    auto position = wv::broadcast_transmitter(r);
    ASSERT_TRUE(position.has_value());
    // The verdict has already stored these curves, so this call predicts nothing new. Had the
    // verdict used another position, this call would add a path and the final count would exceed
    // 3.
    propagation::HourCurves expected = predictor.curves(wv::model_position(*position));
    EXPECT_EQ(verdict.muf_mhz, expected.muf_mhz) << r.title;
    EXPECT_EQ(verdict.lower_mhz, expected.lower_mhz) << r.title;
    EXPECT_EQ(verdict.state, wv::path_state(std::stof(r.freq_mhz), expected)) << r.title;
  }
  // Woofferton, the Vatican's site, and the country position of CVA.
  EXPECT_EQ(predictor.paths_predicted(), 3u);
}

// The long path and another hour give other curves for the same transmitter.
TEST(PathColumn, SettingsReachTheModel) {
  common::BroadcastRecord r = record("09.41000", "G", "Woofferton");
  wv::PathSettings settings = kansas_at(18);
  // The predictor takes its own copy of the settings, so each variant needs a new one. The verdict
  // holds plain numbers and outlives the temporary predictor.
  wv::PathVerdict short_path = wv::PathPredictor(settings).verdict(r);
  settings.long_path = 1;
  wv::PathVerdict long_path = wv::PathPredictor(settings).verdict(r);
  wv::PathVerdict night = wv::PathPredictor(kansas_at(6)).verdict(r);
  // A transmitter that was not found would give a MUF of 0.
  EXPECT_GT(short_path.muf_mhz, 0.0f);
  EXPECT_NE(short_path.muf_mhz, long_path.muf_mhz);
  EXPECT_NE(short_path.muf_mhz, night.muf_mhz);
}

}  // namespace
