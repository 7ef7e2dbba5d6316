/*
 * Checks the list by reaching the same result another way. Rows read from a virtual disk are
 * compared with on_air run over the same records in memory, and the list's paths with a predictor
 * asked record by record. One fixed set of seven broadcasts serves both, either encoded into
 * SWDB.DAT or put straight into the list.
 */
#include "wv/on_now_list.hpp"

#include <gtest/gtest.h>

#include "common/fixed_text.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/on_air.hpp"

namespace {

using testing_support::TestMachine;

common::BroadcastRecord broadcast(const char* freq, const char* start, const char* end,
                                  const char* days, const char* itu, const char* site) {
  common::BroadcastRecord r;
  r.freq_mhz = freq;
  // The name takes 14 characters, then come " ," and the ITU code, so the code starts at the same
  // place in every title.
  r.title = common::fixed_text(common::fixed_text("Station", 14) + " ," + itu, 25);
  r.start_time = start;
  r.end_time = end;
  r.days = days;
  r.detail_2 = site;
  return r;
}

// The set mixes daily, weekday, weekend and irregular broadcasts, a blank end time, one that runs
// past midnight and one with no site. They are not in frequency order, so sorting shows.
const std::vector<common::BroadcastRecord> database = {
    broadcast("15.24000", "1800", "1900", "DAILY", "G", "Woofferton"),
    broadcast("06.19500", "1830", "1925", "Mo-Fr", "G", "Woofferton"),
    broadcast("09.65000", "1700", "1900", "Sa,Su", "D", "Nauen"),
    broadcast("06.02000", "1800", "1900", "irr", "XYZ", ""),
    broadcast("09.89500", "1000", "1100", "DAILY", "HOL", "Flevoland"),
    broadcast("3.985   ", "1840", "    ", "", "SUI", ""),
    broadcast("21.47000", "2330", "1900", "3", "USA", "Okeechobee"),
};

void write_database(TestMachine& test, std::size_t cut_bytes) {
  std::vector<std::uint8_t> bytes;
  for (const auto& record : database) {
    auto raw = common::encode_broadcast(record);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
  }
  // A cut of 50 bytes leaves the seventh record incomplete, and the list must then count six.
  bytes.resize(bytes.size() - cut_bytes);
  test.write_file("SWDB.DAT", bytes);
}

std::vector<std::string> titles_and_times(const std::vector<common::BroadcastRecord>& records) {
  std::vector<std::string> texts;
  for (const auto& r : records) texts.push_back(r.freq_mhz + r.start_time + r.title);
  return texts;
}

// Reading only the records on the air gives what picking them from the whole database
// gives, in the same order, at several times and with a cut-off last record.
TEST(OnNowList, PicksWhatOnAirPicksFromTheWholeDatabase) {
  for (std::size_t cut : {std::size_t{0}, std::size_t{50}}) {
    TestMachine test;
    write_database(test, cut);
    std::vector<common::BroadcastRecord> whole(database.begin(),
                                               database.end() - (cut == 0 ? 0 : 1));
    // A Wednesday evening, a Saturday evening for the weekend broadcast, and a morning inside the
    // 1000 to 1100 one.
    for (const char* now : {"2026-12-30T18:40", "2026-12-26T18:50", "2026-12-30T10:30"}) {
      platform::UtcTime time = *platform::parse_utc_time(now);
      wv::OnNowList list = wv::list_on_now(test.disk, time);
      EXPECT_TRUE(list.database_found);
      EXPECT_EQ(list.database_records, whole.size());
      EXPECT_EQ(titles_and_times(list.on_air), titles_and_times(wv::on_air(whole, time))) << now;
      EXPECT_FALSE(list.on_air.empty()) << now;
    }
  }
}

TEST(OnNowList, NoDatabaseIsNotCreated) {
  TestMachine test;
  wv::OnNowList list = wv::list_on_now(test.disk, *platform::parse_utc_time("2026-12-30T18:40"));
  EXPECT_FALSE(list.database_found);
  EXPECT_TRUE(list.on_air.empty());
  EXPECT_TRUE(test.files().empty());
}

// With the path column each broadcast has its verdict; "only open" keeps the open ones.
TEST(OnNowList, PathsAndTheOpenOnes) {
  wv::OnNowList list;
  // Filled by hand, the list holds all seven whatever the time.
  list.on_air = database;
  EXPECT_EQ(wv::shown_rows(list, false).size(), database.size());
  EXPECT_TRUE(wv::shown_rows(list, true).empty());
  wv::PathSettings settings;
  settings.sunspot_number = 104.96f;
  settings.chart_date = "12-30";
  // F8 is the degree sign in code page 437; the space after it also ends the hex escape, which
  // would otherwise take in the digits.
  settings.receiver = propagation::parse_position(" 39\xF8 06' N", "094\xF8 38' W");
  settings.utc_hour = 18;
  wv::predict_paths(list, settings);
  ASSERT_EQ(list.paths.size(), database.size());
  // Record 3 has the code XYZ and no site, so there is no transmitter to predict from.
  EXPECT_EQ(list.paths[3].state, wv::PathState::unknown);
  wv::PathPredictor predictor(settings);
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < database.size(); ++i) {
    wv::PathVerdict expected = predictor.verdict(database[i]);
    EXPECT_EQ(list.paths[i].state, expected.state) << i;
    EXPECT_EQ(list.paths[i].muf_mhz, expected.muf_mhz) << i;
    if (expected.state == wv::PathState::open) open.push_back(i);
  }
  // Some but not all must be open, or the last comparison could pass without any filtering.
  EXPECT_FALSE(open.empty());
  EXPECT_LT(open.size(), database.size());
  EXPECT_EQ(wv::shown_rows(list, true), open);
}

}  // namespace
