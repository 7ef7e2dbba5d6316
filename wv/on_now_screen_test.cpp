// The "on now" screen on the virtual machine, reached from WV's menu with N.
#include "wv/on_now_screen.hpp"

#include <gtest/gtest.h>

#include "common/broadcast_record.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/wv_menu.hpp"

namespace {

using testing_support::screen_row;
using testing_support::TestMachine;

using wv::run_wv;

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

void write_database(TestMachine& test, const std::vector<common::BroadcastRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const auto& record : records) {
    auto raw = common::encode_broadcast(record);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
  }
  test.write_file("SWDB.DAT", bytes);
}

TestMachine& at_time(TestMachine& test, const char* now) {
  test.console.set_clock(*platform::parse_utc_time(now));
  return test;
}

std::string row(const TestMachine& test, int number) { return screen_row(test.console, number); }

TEST(OnNowScreen, NOnTheMenuListsWhatIsOnTheAirSortedByFrequency) {
  TestMachine test("N");
  at_time(test, "2026-12-30T18:40");
  write_database(test, {broadcast("09.89500", "Radio Lage Lan ,HOL", "1830", "1900"),
                        broadcast("06.02000", "Radio Lage Lan ,HOL", "1830", "1900"),
                        broadcast("15.24000", "Radio Ostersjo ,S", "1330", "1400"),
                        broadcast("05.00500", "Radio Exterior ,E", "1800", "1900", "Sa,Su"),
                        broadcast("07.21500", "Voice of the P ,USA", "1800", "0030")});
  EXPECT_EQ(test.run(run_wv), "out of keys");
  EXPECT_EQ(row(test, 2),
            "  WV  -  ON THE AIR NOW                              Wed 2026-12-30  18:40 UTC  ");
  EXPECT_EQ(row(test, 4).substr(2, 53), "MHz       Time       Title                      Notes");
  EXPECT_EQ(row(test, 5),
            "  06.02000  1830-1900  Radio Lage Lan ,HOL        SPANISH   ; Noblejas     "
            "     ");
  EXPECT_EQ(row(test, 6).substr(2, 20), "07.21500  1800-0030 ");
  EXPECT_EQ(row(test, 7).substr(2, 20), "09.89500  1830-1900 ");
  EXPECT_EQ(row(test, 8), std::string(80, ' '));
  EXPECT_EQ(row(test, 25).substr(0, 53), "PgDn ] next page   PgUp [ previous page   Esc/Q menu ");
  EXPECT_EQ(row(test, 25).substr(54), "3 on the air   Page 1 of 1");
  EXPECT_EQ(test.console.cell(2, 3).foreground, 14);
  // The first broadcast has the highlight, across the list's width; the others do not.
  EXPECT_EQ(test.console.cell(5, 3).foreground, 0);
  EXPECT_EQ(test.console.cell(5, 3).background, 3);
  EXPECT_EQ(test.console.cell(5, 78).background, 3);
  EXPECT_EQ(test.console.cell(5, 79).background, 1);
  EXPECT_EQ(test.console.cell(6, 3).foreground, 15);
  EXPECT_EQ(test.console.cell(6, 3).background, 1);
  EXPECT_EQ(test.files(), std::vector<std::string>{"SWDB.DAT"});
}

TEST(OnNowScreen, PagesForwardAndBackAndEscReturnsToTheMenu) {
  std::vector<common::BroadcastRecord> records;
  for (int i = 0; i < 45; ++i) {
    char freq[16];
    std::snprintf(freq, sizeof freq, "%08.5f", 5.0 + 0.1 * i);
    records.push_back(broadcast(freq, "Station " + std::to_string(i), "0000", "2400"));
  }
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
  EXPECT_EQ(row(last, 11).substr(2, 8), "09.40000");
  EXPECT_EQ(row(last, 12), std::string(80, ' '));
  EXPECT_EQ(row(last, 25).substr(53), "45 on the air   Page 3 of 3");

  for (const char* leave : {"{Esc}", "Q", "q"}) {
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
  const Case cases[] = {
      {0, "18:59", "06.02000"}, {59, "18:59", "06.02000"}, {60, "19:00", "09.89500"},
      {119, "19:00", "09.89500"}, {61 * 60, "20:00", "Nothing"},
  };
  for (const Case& c : cases) {
    std::string keys = "N";
    for (int i = 0; i < c.idle_seconds; ++i) keys += "{idle}";
    TestMachine test(keys);
    at_time(test, "2026-12-30T18:59");
    write_database(test, {broadcast("06.02000", "Radio Lage Lan ,HOL", "1800", "1900"),
                          broadcast("09.89500", "Radio Ostersjo ,S", "1900", "2000")});
    EXPECT_EQ(test.run(run_wv), "out of keys") << c.idle_seconds;
    EXPECT_EQ(row(test, 2).substr(69, 5), c.time) << c.idle_seconds;
    std::string_view first = c.first;
    std::string shown = first == "Nothing" ? row(test, 12).substr(2, 7) : row(test, 5).substr(2, 8);
    EXPECT_EQ(shown, first) << c.idle_seconds;
  }
}

// The rows of the list that show the highlight (black on cyan).
std::vector<int> highlighted_rows(const TestMachine& test) {
  std::vector<int> rows;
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
    EXPECT_EQ(highlighted_rows(test), std::vector<int>{c.row}) << c.keys;
    EXPECT_EQ(row(test, 5).substr(2, 8), c.first_on_page) << c.keys;
  }
}

TEST(OnNowScreen, SaysWhenThereIsNothingToShow) {
  struct Case {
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
    TestMachine test("n");
    at_time(test, "2026-12-30T18:40");
    if (c.database) write_database(test, c.records);
    EXPECT_EQ(test.run(run_wv), "out of keys");
    EXPECT_EQ(row(test, 12).substr(2, std::string_view(c.message).size()), c.message);
    EXPECT_EQ(row(test, 25).substr(0, 11), "Esc/Q menu ");
    EXPECT_EQ(row(test, 4), std::string(80, ' '));
    // WV only reads: a missing database is not created.
    EXPECT_EQ(test.has_file("SWDB.DAT"), c.database) << c.message;
  }
}

}  // namespace
