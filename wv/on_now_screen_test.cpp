// The "on now" screen on the virtual machine, reached from WV's menu with N.
#include "wv/on_now_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/fixed_text.hpp"
#include "common/receiver_state_record.hpp"
#include "tests/support/station_files.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/broadcast_transmitter.hpp"
#include "wv/path_column.hpp"
#include "wv/path_settings.hpp"
#include "wv/wv_menu.hpp"

namespace {

using testing_support::screen_row;
using testing_support::TestMachine;

using wv::run_wv;

// The notes are longer than the screen's 16 characters, so each listed row also shows the cut.
common::BroadcastRecord broadcast(std::string freq, std::string title, std::string start,
                                  std::string end, std::string days = "DAILY") {
  common::BroadcastRecord r;
  r.freq_mhz = std::move(freq);
  r.title = std::move(title);
  r.start_time = std::move(start);
  r.end_time = std::move(end);
  r.days = std::move(days);
  r.notes = "SPANISH   ; Noblejas";
  return r;
}

// Records are stored in the order given; sorting them is left to the code under test.
void write_database(TestMachine& test, const std::vector<common::BroadcastRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const auto& record : records) {
    auto raw = common::encode_broadcast(record);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
  }
  test.write_file("SWDB.DAT", bytes);
}

// Call it before run, because the screen reads the clock as soon as it opens.
TestMachine& at_time(TestMachine& test, const char* now) {
  test.console.set_clock(*platform::parse_utc_time(now));
  return test;
}

std::string row(const TestMachine& test, int number) { return screen_row(test.console, number); }

TEST(OnNowScreen, NOnTheMenuListsWhatIsOnTheAirSortedByFrequency) {
  // The constructor's text is the key script. When it is used up, run returns "out of keys" and
  // the screen stays as last drawn, which is what the checks read.
  TestMachine test("N");
  at_time(test, "2026-12-30T18:40");
  // Three of the five are on the air on this Wednesday at 18:40. 15.24 ended at 1400 and 5.005 is
  // for weekends only, while 7.215 runs past midnight to 0030 and still counts.
  write_database(test, {broadcast("09.89500", "Radio Lage Lan ,HOL", "1830", "1900"),
                        broadcast("06.02000", "Radio Lage Lan ,HOL", "1830", "1900"),
                        broadcast("15.24000", "Radio Ostersjo ,S", "1330", "1400"),
                        broadcast("05.00500", "Radio Exterior ,E", "1800", "1900", "Sa,Su"),
                        broadcast("07.21500", "Voice of the P ,USA", "1800", "0030")});
  EXPECT_EQ(test.run(run_wv), "out of keys");
  // Only SWDB.DAT was written, so there are no solar figures to show: the number reads 0 and the
  // flux "?".
  EXPECT_EQ(row(test, 2),
            "  WV  -  ON THE AIR NOW   SSN 0 flux ?               Wed 2026-12-30  18:40 UTC  ");
  EXPECT_EQ(row(test, 4).substr(2, 65),
            "MHz       Time       Title                      Path SP     Notes");
  // The path of each row is its verdict, between the title and the notes cut to 16.
  wv::PathPredictor predictor(
      wv::path_settings(test.machine, *platform::parse_utc_time("2026-12-30T18:40"), 0));
  // The hour comes from the settings, so the record's own times can stay empty here.
  std::string path = common::fixed_text(
      wv::path_column_text(predictor.verdict(broadcast("06.02000", "Radio Lage Lan ,HOL", "", ""))),
      10);
  EXPECT_EQ(row(test, 5), "  06.02000  1830-1900  Radio Lage Lan ,HOL        " + path +
                              "  SPANISH   ; Nobl  ");
  // A known transmitter must give a real verdict; otherwise the comparison above could pass on "?"
  // alone.
  EXPECT_NE(path.substr(0, 1), "?");
  EXPECT_EQ(row(test, 6).substr(2, 20), "07.21500  1800-0030 ");
  EXPECT_EQ(row(test, 7).substr(2, 20), "09.89500  1830-1900 ");
  EXPECT_EQ(row(test, 8), std::string(80, ' '));
  EXPECT_EQ(row(test, 25).substr(0, 52), "PgDn ] PgUp [ page  L long path  O open only  Esc/Q ");
  // The counter is set against the right edge: its 26 characters start at column 81 - 26 = 55,
  // which is index 54 in the row text.
  EXPECT_EQ(row(test, 25).substr(54), "3 on the air   Page 1 of 1");
  EXPECT_EQ(test.console.cell(2, 3).foreground, 14);
  // The first broadcast has the highlight, across the list's width; the others do not.
  EXPECT_EQ(test.console.cell(5, 3).foreground, 0);
  // Colours are the PC text numbers: 0 on 3 is black on cyan, 15 on 1 white on blue.
  EXPECT_EQ(test.console.cell(5, 3).background, 3);
  EXPECT_EQ(test.console.cell(5, 78).background, 3);
  // The list is 76 wide from column 3, so column 78 is its last and 79 keeps the screen's blue.
  EXPECT_EQ(test.console.cell(5, 79).background, 1);
  EXPECT_EQ(test.console.cell(6, 3).foreground, 15);
  EXPECT_EQ(test.console.cell(6, 3).background, 1);
  // Looking at the list must leave no new file on the disk.
  EXPECT_EQ(test.files(), std::vector<std::string>{"SWDB.DAT"});
}

TEST(OnNowScreen, PagesForwardAndBackAndEscReturnsToTheMenu) {
  std::vector<common::BroadcastRecord> records;
  // 45 records at 19 a page make pages of 19, 19 and 7. Record i is at 5.0 + 0.1 * i MHz, so page
  // 2 starts with record 19 at 6.9 and page 3 with record 38 at 8.8.
  for (int i = 0; i < 45; ++i) {
    char freq[16];
    std::snprintf(freq, sizeof freq, "%08.5f", 5.0 + 0.1 * i);
    // On the air all day, every day, so the list does not depend on the clock, which this test
    // leaves unset.
    records.push_back(broadcast(freq, "Station " + std::to_string(i), "0000", "2400"));
  }
  // Each case gives the keys and the frequency then in the top row. After "]]]" the highlight goes
  // 19, 38, then stops at 44, the last record, which is still on page 3.
  const std::pair<const char*, const char*> cases[] = {
      {"", "05.00000"},          {"]", "06.90000"},
      {"]]", "08.80000"},        {"]]]", "08.80000"},  // no page after the last
      {"]][", "06.90000"},       {"[", "05.00000"},    // none before the first
      {"{PgDn}", "06.90000"},    {"{PgDn}{PgDn}{PgUp}", "06.90000"},
      {"x{Enter}]", "06.90000"},  // other keys change nothing
  };
  for (auto [keys, first] : cases) {
    TestMachine test(std::string("N") + keys);
    write_database(test, records);
    EXPECT_EQ(test.run(run_wv), "out of keys") << keys;
    EXPECT_EQ(row(test, 5).substr(2, 8), first) << keys;
  }
  TestMachine last("N]]");
  write_database(last, records);
  last.run(run_wv);
  // The seven rows of page 3 fill screen rows 5 to 11, ending with record 44 at 9.4 MHz; row 12
  // must be blank, with nothing left from page 2.
  EXPECT_EQ(row(last, 11).substr(2, 8), "09.40000");
  EXPECT_EQ(row(last, 12), std::string(80, ' '));
  EXPECT_EQ(row(last, 25).substr(53), "45 on the air   Page 3 of 3");

  for (const char* leave : {"{Esc}", "Q", "q"}) {
    // The key leaves only this screen: WV goes on at its menu and runs out of keys there.
    TestMachine back(std::string("N]") + leave);
    write_database(back, records);
    EXPECT_EQ(back.run(run_wv), "out of keys") << leave;
    EXPECT_EQ(row(back, 1).substr(26, 27), "WV  -  SHORTWAVE SUITE MENU") << leave;
    EXPECT_EQ(row(back, 7).substr(13, 48), "N   on now      Broadcasts on the air now (UTC) ");
    EXPECT_EQ(row(back, 25).substr(0, 24), "Press 1, 2, 3, 4, N or Q") << leave;
  }
}

// Idle at the screen, a new minute shows what is on the air then: the virtual clock
// moves on by the one-second pauses between the looks for a key.
TEST(OnNowScreen, ANewMinuteRedrawsTheScreen) {
  struct Case {
    int idle_seconds;
    const char* time;
    const char* first;
  };
  // From 18:59, 59 idle seconds stay in the minute and the 60th brings 19:00. The first broadcast
  // ends at 1900 and is already gone then, so an end time is not itself on the air. After 61
  // minutes it is 20:00 and the second has ended too.
  const Case cases[] = {
      {0, "18:59", "06.02000"}, {59, "18:59", "06.02000"}, {60, "19:00", "09.89500"},
      {119, "19:00", "09.89500"}, {61 * 60, "20:00", "Nothing"},
  };
  for (const Case& c : cases) {
    std::string keys = "N";
    // One {idle} stands for one look that finds no key, and so for one second.
    for (int i = 0; i < c.idle_seconds; ++i) keys += "{idle}";
    TestMachine test(keys);
    at_time(test, "2026-12-30T18:59");
    write_database(test, {broadcast("06.02000", "Radio Lage Lan ,HOL", "1800", "1900"),
                          broadcast("09.89500", "Radio Ostersjo ,S", "1900", "2000")});
    EXPECT_EQ(test.run(run_wv), "out of keys") << c.idle_seconds;
    EXPECT_EQ(row(test, 2).substr(69, 5), c.time) << c.idle_seconds;
    std::string_view first = c.first;
    // An empty list puts its message on row 12 instead of a first broadcast on row 5.
    std::string shown = first == "Nothing" ? row(test, 12).substr(2, 7) : row(test, 5).substr(2, 8);
    EXPECT_EQ(shown, first) << c.idle_seconds;
  }
}

// The rows of the list that show the highlight (black on cyan).
std::vector<int> highlighted_rows(const TestMachine& test) {
  std::vector<int> rows;
  // Rows 5 to 23 are the 19 list rows. Column 3 is enough to tell, as the highlight starts there.
  for (int number = 5; number <= 23; ++number) {
    if (test.console.cell(number, 3).background == 3) rows.push_back(number);
  }
  return rows;
}

TEST(OnNowScreen, TheHighlightFollowsTheCursorAndPagingKeys) {
  std::vector<common::BroadcastRecord> records;
  for (int i = 0; i < 45; ++i) {
    char freq[16];
    std::snprintf(freq, sizeof freq, "%08.5f", 5.0 + 0.1 * i);
    records.push_back(broadcast(freq, "Station " + std::to_string(i), "0000", "2400"));
  }
  struct Case {
    const char* keys;
    // The screen row of the highlight, 5 + index % 19. {End} gives index 44, so 5 + 6 = 11;
    // {Down}] gives index 20, so 5 + 1 = 6.
    int row;
    const char* first_on_page;
  };
  const Case cases[] = {
      {"", 5, "05.00000"},
      {"{Down}{Down}", 7, "05.00000"},
      {"{Down}{Up}{Up}", 5, "05.00000"},  // nothing above the first
      {"{Down}]", 6, "06.90000"},         // a page down keeps the row on the page
      {"{Down}][", 6, "05.00000"},
      {"{End}", 11, "08.80000"},          // the 45th of 19 a page
      {"{End}{Down}", 11, "08.80000"},    // nothing below the last
      {"]]]", 11, "08.80000"},            // a page down from the last page goes to the last
      {"{End}{Home}", 5, "05.00000"},
      {"x{PgDn}{Up}", 23, "05.00000"},  // back up from the first row of page 2
  };
  for (const Case& c : cases) {
    TestMachine test(std::string("N") + c.keys);
    write_database(test, records);
    EXPECT_EQ(test.run(run_wv), "out of keys") << c.keys;
    // Comparing the whole vector also proves that the row left behind has lost its highlight.
    EXPECT_EQ(highlighted_rows(test), std::vector<int>{c.row}) << c.keys;
    EXPECT_EQ(row(test, 5).substr(2, 8), c.first_on_page) << c.keys;
  }
}

TEST(OnNowScreen, SaysWhenThereIsNothingToShow) {
  struct Case {
    // False writes no SWDB.DAT at all, which has another message than a file without records.
    bool database;
    std::vector<common::BroadcastRecord> records;
    const char* message;
  };
  const Case cases[] = {
      {false, {}, "There is no broadcast database (SWDB.DAT) in use."},
      {true, {}, "The broadcast database (SWDB.DAT) is empty."},
      {true,
       {broadcast("09.65000", "China Ocean Ra ,CHN", "1000", "1100")},
       "Nothing in the broadcast database is on the air at 18:40 UTC."},
  };
  for (const Case& c : cases) {
    // The menu takes the small letter as well.
    TestMachine test("n");
    at_time(test, "2026-12-30T18:40");
    if (c.database) write_database(test, c.records);
    EXPECT_EQ(test.run(run_wv), "out of keys");
    EXPECT_EQ(row(test, 12).substr(2, std::string_view(c.message).size()), c.message);
    EXPECT_EQ(row(test, 25).substr(0, 37), "L long path  O open only  Esc/Q menu ");
    // The column headings are drawn only above a list, so row 4 stays empty here.
    EXPECT_EQ(row(test, 4), std::string(80, ' '));
    // WV only reads: a missing database is not created.
    EXPECT_EQ(test.has_file("SWDB.DAT"), c.database) << c.message;
  }
}

}  // namespace

namespace {

common::BroadcastRecord from_site(float mhz, const char* itu, const char* site) {
  char freq[16];
  // Five decimals in eight characters is the form the screen shows, so a row can be matched to its
  // record by this text.
  std::snprintf(freq, sizeof freq, "%08.5f", static_cast<double>(mhz));
  common::BroadcastRecord r = broadcast(freq, common::fixed_text("Albion World R", 14) + " ," + itu,
                                        "1800", "1900");
  // The site goes with the ITU code in the title to place the transmitter; XYZ with an empty site
  // gives an unknown one.
  r.detail_2 = common::fixed_text(site, 10);
  return r;
}

const char* const evening = "2026-12-30T18:40";

// Call it once the station files are written, since the settings are made from what the machine
// holds.
wv::PathSettings evening_settings(TestMachine& test, float long_path) {
  return wv::path_settings(test.machine, *platform::parse_utc_time(evening), long_path);
}

// One broadcast of each state from Woofferton, at frequencies around its window, and one
// whose transmitter is unknown.
std::vector<common::BroadcastRecord> window_records(const propagation::HourCurves& curves) {
  // In order: below the window (absorbed), in its middle (open), 3 MHz above the MUF, and unknown.
  // The frequencies rise, so sorting keeps this order and the records land on rows 5 to 8.
  return {from_site(curves.lower_mhz * 0.5f, "G", "Woofferton"),
          from_site((curves.lower_mhz + curves.muf_mhz) / 2, "G", "Woofferton"),
          from_site(curves.muf_mhz + 3, "G", "Woofferton"),
          from_site(curves.muf_mhz + 4, "XYZ", "")};
}

propagation::HourCurves woofferton_curves(wv::PathPredictor& predictor) {
  // Degrees with west negative. They must be the position the predictor finds for Woofferton, or
  // the records would be built around another path's window.
  return predictor.curves(wv::model_position({52.31f, -2.72f}));
}

TEST(OnNowScreen, PathColumnShowsEachBroadcastsWindowInItsColour) {
  TestMachine test("N");
  at_time(test, evening);
  testing_support::write_kansas_station(test);
  wv::PathPredictor predictor(evening_settings(test, 0));
  propagation::HourCurves curves = woofferton_curves(predictor);
  // Half the lower limit is used as a frequency, so the window must start well above zero.
  ASSERT_GT(curves.lower_mhz, 1.0f);
  write_database(test, window_records(curves));
  EXPECT_EQ(test.run(run_wv), "out of keys");
  EXPECT_EQ(row(test, 2).substr(26, 19), "SSN 104.96 flux 150");
  char muf[16];
  std::snprintf(muf, sizeof muf, "%.1f", static_cast<double>(curves.muf_mhz));
  struct Expected {
    int row;
    std::string path;
    // Light green 10 for open, light red 12 for above the MUF, white 15 for unknown. Row 5 has the
    // highlight, so its colour is not checked in the loop.
    int foreground;  // of the path cell off the highlight
  };
  const Expected expected[] = {{5, "absorbed", 0},
                               {6, std::string("open ") + muf, 10},
                               {7, std::string("MUF ") + muf, 12},
                               {8, "?", 15}};
  for (const Expected& e : expected) {
    // The path cell starts at column 3 + 48 = 51, index 50, and is 10 wide.
    EXPECT_EQ(row(test, e.row).substr(50, 10), common::fixed_text(e.path, 10)) << e.row;
    if (e.row != 5) {
      EXPECT_EQ(test.console.cell(e.row, 51).foreground, e.foreground) << e.row;
    }
  }
  EXPECT_EQ(test.console.cell(6, 3).foreground, 15);  // the rest of the row stays white
}

TEST(OnNowScreen, LTogglesTheLongPathAndOShowsOnlyTheOpenOnes) {
  // This machine only serves to work out the expected paths; each case runs on a fresh one with
  // the same clock and station files.
  TestMachine setup;
  at_time(setup, evening);
  testing_support::write_kansas_station(setup);
  wv::PathPredictor short_path(evening_settings(setup, 0));
  wv::PathPredictor long_path(evening_settings(setup, 1));
  std::vector<common::BroadcastRecord> records = window_records(woofferton_curves(short_path));
  struct Case {
    const char* keys;
    const char* heading;
    bool long_path;
    std::size_t shown;
    const char* counter;
  };
  // One by construction, as the records are placed around the short path's window. How many are
  // open on the long path is up to the model, so those are counted, and there may be none.
  const std::size_t open_short = 1;
  std::size_t open_long = 0;
  for (const auto& r : records) open_long += long_path.verdict(r).state == wv::PathState::open;
  // Kept in a variable of its own because the cases hold only a pointer to its characters.
  const std::string long_counter = std::to_string(open_long) + " open of 4";
  const Case cases[] = {
      {"N", "Path SP", false, 4, "4 on the air"},
      {"NL", "Path LP", true, 4, "4 on the air"},
      {"NLL", "Path SP", false, 4, "4 on the air"},
      {"NO", "Path SP", false, open_short, "1 open of 4"},
      {"NOO", "Path SP", false, 4, "4 on the air"},
      {"NOL", "Path LP", true, open_long, long_counter.c_str()},
  };
  for (const Case& c : cases) {
    TestMachine test(c.keys);
    at_time(test, evening);
    testing_support::write_kansas_station(test);
    write_database(test, records);
    EXPECT_EQ(test.run(run_wv), "out of keys");
    // With no rows there is no heading line to check.
    if (c.shown > 0) {
      EXPECT_EQ(row(test, 4).substr(50, 7), c.heading) << c.keys;
    }
    if (c.shown == 0) {
      EXPECT_EQ(row(test, 12).substr(2, 67),
                "Nothing in the broadcast database is open on its path at 18:40 UTC.")
          << c.keys;
    } else {
      EXPECT_NE(row(test, 25).find(c.counter), std::string::npos) << c.keys << ": " << row(test, 25);
    }
    wv::PathPredictor& predictor = c.long_path ? long_path : short_path;
    for (std::size_t i = 0; i < c.shown; ++i) {
      int screen_row_number = 5 + static_cast<int>(i);
      std::string freq = row(test, screen_row_number).substr(2, 8);
      // The four frequencies differ, so each one identifies a single record.
      auto record = std::find_if(records.begin(), records.end(),
                                 [&](const auto& r) { return r.freq_mhz == freq; });
      ASSERT_NE(record, records.end()) << c.keys << " " << freq;
      wv::PathVerdict verdict = predictor.verdict(*record);
      // Four rows mean the full list, where any state may appear; with fewer, the filter was at
      // work and each must be open.
      if (c.shown != 4) {
        EXPECT_EQ(verdict.state, wv::PathState::open) << c.keys;
      }
      EXPECT_EQ(row(test, screen_row_number).substr(50, 10),
                common::fixed_text(wv::path_column_text(verdict), 10))
          << c.keys;
    }
    // The row after the last one must be blank. With none shown that is row 5, as the message
    // stands on row 12.
    EXPECT_EQ(row(test, 5 + static_cast<int>(c.shown)), std::string(80, ' ')) << c.keys;
  }
}

// Enter leaves the station and its transmitter in TEMP.DAT, where propchart charts it; a
// broadcast whose transmitter is unknown leaves the position there.
TEST(OnNowScreen, EnterLeavesTheTransmitterInTemp) {
  // The first Enter is on the open Woofferton broadcast, the second, two rows down, on the one
  // with no known transmitter.
  TestMachine test("N{Down}{Enter}{Down}{Down}{Enter}");
  at_time(test, evening);
  testing_support::write_kansas_station(test);
  wv::PathPredictor predictor(evening_settings(test, 0));
  write_database(test, window_records(woofferton_curves(predictor)));
  EXPECT_EQ(test.run(run_wv), "out of keys");
  common::ReceiverStateRecord state = common::decode_receiver_state(test.read_file("TEMP.DAT"));
  wv::PositionTexts woofferton = wv::position_texts({52.31f, -2.72f});
  // The position is still that of the first Enter, while the station name below is from the
  // second.
  EXPECT_EQ(state.transmitter_latitude, woofferton.latitude);
  EXPECT_EQ(state.transmitter_longitude, woofferton.longitude);
  EXPECT_EQ(state.station_name, common::fixed_text("Albion World R ,XYZ", 25));
  // Writing the name and position must keep the other fields of TEMP.DAT, such as the sunspot
  // number.
  EXPECT_EQ(state.sunspot_number, 104.96f);
  // An unknown transmitter does not count as a failure, so there is no beep.
  EXPECT_EQ(test.console.beep_count(), 0);
}

}  // namespace

namespace {

// Idle into the next hour, the column shows the paths of that hour (whose MUF differs).
TEST(OnNowScreen, ANewHourPredictsThePathsOfThatHour) {
  common::BroadcastRecord record = from_site(9.41f, "G", "Woofferton");
  // On the air from 1800 to 2000, the record is listed in both hours and only its path can change.
  record.start_time = "1800";
  record.end_time = "2000";
  std::string shown[2], predicted[2];
  for (int i = 0; i < 2; ++i) {
    // 59 seconds stop just short of the new hour, 60 reach 19:00.
    int idle_seconds = 59 + i;
    std::string keys = "N";
    for (int k = 0; k < idle_seconds; ++k) keys += "{idle}";
    TestMachine test(keys);
    at_time(test, "2026-12-30T18:59");
    testing_support::write_kansas_station(test);
    write_database(test, {record});
    EXPECT_EQ(test.run(run_wv), "out of keys");
    shown[i] = row(test, 5).substr(50, 10);
    const char* time = i == 0 ? "2026-12-30T18:59" : "2026-12-30T19:00";
    // Made from the same machine's files, but for a fixed time, so it does not depend on how the
    // screen keeps its predictor.
    wv::PathPredictor predictor(
        wv::path_settings(test.machine, *platform::parse_utc_time(time), 0.0f));
    predicted[i] = common::fixed_text(wv::path_column_text(predictor.verdict(record)), 10);
    EXPECT_EQ(shown[i], predicted[i]) << idle_seconds;
  }
  // The two hours must give different texts, or a column left at the old hour would pass as well.
  EXPECT_NE(predicted[0], predicted[1]);
}

}  // namespace
