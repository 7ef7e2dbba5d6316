// A schedule through two programs: sked2dbf writes SW_UPD.DBF, dbimport's S import
// makes SWDB.DAT of it on the virtual machine, and the broadcast records are checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/fixed_text.hpp"
#include "dbimport/dbimport_program.hpp"
#include "dbimport/test_fixtures.hpp"
#include "sked2dbf/sked2dbf_program.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/broadcast_transmitter.hpp"
#include "wv/on_air.hpp"

namespace {

constexpr std::string_view header =
    "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n";
const platform::UtcTime today{2026, 12, 30, 18, 40};

// The schedule HEADER + LINES, converted by sked2dbf into SW_UPD.DBF in the test's folder.
testing::AssertionResult convert_schedule(testing_support::TestMachine& test,
                                          std::string_view lines) {
  std::ofstream(test.directory.path() / "sked.csv", std::ios::binary) << header << lines;
  sked2dbf::Options options;
  options.schedule = (test.directory.path() / "sked.csv").string();
  options.output = (test.directory.path() / "SW_UPD.DBF").string();
  std::ostringstream out, err;
  if (sked2dbf::convert_to_update_file(options, today, out, err) != 0) {
    return testing::AssertionFailure() << err.str();
  }
  return testing::AssertionSuccess();
}

// The update file through dbimport: Y, S on the virtual machine, then SWDB.DAT.
TEST(ScheduleImport, DbimportMakesTheBroadcastDatabaseOfSked2dbfsFile) {
  testing_support::TestMachine test("YS");
  test.write_file("COM.DAT", dbimport_test::config_bytes(1));
  ASSERT_TRUE(
      convert_schedule(test,
                       "7215;2330-0030;;USA;Gospel Sideband Service;E;NAm;Nashville USB;1;;\n"
                       "9455;2330-0030;;USA;Gospel Sideband Service;E;NAm;Nashville USB;1;;\n"
                       "5005.5;1000-1100;Mo-Fr;E;Radio Exterior Latina;S;Am;Noblejas;1;;\n"
                       "15240;1330-1400;SaSu;S;Radio \xD6stersj\xF6;D;Eu;H\xF6rby;1;;\n"));

  EXPECT_EQ(test.run(dbimport::run_dbimport), "started WV");
  std::vector<common::BroadcastRecord> records = dbimport_test::read_database(test);
  EXPECT_EQ(
      dbimport_test::schedule(records),
      (std::vector<std::string>{"2330-0000 07.21500", "2330-0000 09.45500", "0000-0030 07.21500",
                                "0000-0030 09.45500", "1000-1100 05.00500", "1330-1400 15.24000"}));
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0].title, "Gospel Sideban ,USA      ");
  EXPECT_EQ(records[0].notes, common::fixed_text("Nashville USB", 25));
  EXPECT_EQ(records[0].detail_1, "NAm       ");
  EXPECT_EQ(records[0].detail_2, "Nashville ");
  EXPECT_EQ(records[0].days, "DAILY  ");
  // USB: the mode pair of the tuning command's characters 7 and 8 ("6<") becomes "4;".
  EXPECT_EQ(records[0].tune_command.substr(0, 11), "@@TUNE4;F1=");
  EXPECT_EQ(records[4].title, "Radio Exterior ,E        ");
  EXPECT_EQ(records[4].notes, common::fixed_text("SPANISH   ; Noblejas", 25));
  EXPECT_EQ(records[4].days, "Mo-Fr  ");
  EXPECT_EQ(records[4].tune_command.substr(0, 11), "@@TUNE6<F1=");
  EXPECT_EQ(records[5].title, "Radio \x99stersj\x94 ,S        ");
  EXPECT_EQ(records[5].notes, common::fixed_text("GERMAN    ; H\x94rby", 25));
}

// The ITU code and the site of each schedule line reach SWDB.DAT, where WV finds the
// transmitter: the site where the table knows it, the relay country of "/ITU", else the
// country of the code; a code the table lacks gives no position.
TEST(ScheduleImport, BroadcastRecordsCarryTheirTransmitter) {
  testing_support::TestMachine test("YS");
  test.write_file("COM.DAT", dbimport_test::config_bytes(1));
  ASSERT_TRUE(
      convert_schedule(test,
                       "6195;1000-1100;;G;Albion;E;Eu;Woofferton;1;;\n"
                       "7250;1000-1100;;CVA;Radio Vaticana;E;Eu;Santa Maria di Galeria;1;;\n"
                       "9420;1000-1100;;D;Relay Radio;E;Eu;/ARM;1;;\n"
                       "11815;1000-1100;;J;Radio Sakura;J;As;;1;;\n"
                       "13600;1000-1100;;XYZ;Nowhere Radio;E;Eu;Nowhere;1;;\n"));
  EXPECT_EQ(test.run(dbimport::run_dbimport), "started WV");
  std::vector<common::BroadcastRecord> records = dbimport_test::read_database(test);
  ASSERT_EQ(records.size(), 5u);

  struct Expected {
    const char* itu;
    float latitude, longitude;  // the site, or the country's position
  };
  const Expected expected[] = {
      {"G", 52.31f, -2.72f}, {"CVA", 42.05f, 12.32f}, {"D", 40.2f, 44.5f}, {"J", 36.2f, 139.8f}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(wv::broadcast_itu_code(records[i]), expected[i].itu);
    auto position = wv::broadcast_transmitter(records[i]);
    ASSERT_TRUE(position.has_value()) << records[i].title;
    EXPECT_NEAR(position->latitude, expected[i].latitude, 0.1f) << records[i].title;
    EXPECT_NEAR(position->longitude, expected[i].longitude, 0.1f) << records[i].title;
  }
  EXPECT_EQ(wv::broadcast_itu_code(records[4]), "XYZ");
  EXPECT_FALSE(wv::broadcast_transmitter(records[4]).has_value());
}

// The days of a schedule line hold on the on-now screen after the import: a broadcast
// over midnight is on the air after midnight on the day after each of its days, and days
// too long for the days field are kept whole.
TEST(ScheduleImport, OnNowKeepsTheDaysOfTheSchedule) {
  testing_support::TestMachine test("YS");
  test.write_file("COM.DAT", dbimport_test::config_bytes(1));
  ASSERT_TRUE(
      convert_schedule(test,
                       "7295;2300-0100;Tu-Sa;CHN;China Ocean Radio;E;As;Kashi;1;;\n"
                       "9650;1800-1900;Mo,We,Fr;CHN;China Ocean Radio;E;As;Kashi;1;;\n"
                       "6020;0600-0700;Tu,Th,Sa;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\n"));
  ASSERT_EQ(test.run(dbimport::run_dbimport), "started WV");
  std::vector<common::BroadcastRecord> records = dbimport_test::read_database(test);

  // 2026-12-27 is a Sunday.
  struct Case {
    platform::UtcTime now;
    const char* freq_mhz;
    bool on_air;
  } cases[] = {
      {{2026, 12, 29, 0, 30}, "07.29500", false},   // Tuesday: the tail of Monday
      {{2026, 12, 27, 0, 30}, "07.29500", true},    // Sunday: the tail of Saturday
      {{2026, 12, 30, 0, 30}, "07.29500", true},    // Wednesday: the tail of Tuesday
      {{2026, 12, 29, 23, 30}, "07.29500", true},   // Tuesday evening
      {{2026, 12, 28, 23, 30}, "07.29500", false},  // Monday evening
      {{2027, 1, 1, 18, 30}, "09.65000", true},     // Friday
      {{2026, 12, 31, 18, 30}, "09.65000", false},  // Thursday
      {{2027, 1, 2, 6, 30}, "06.02000", true},      // Saturday
      {{2027, 1, 1, 6, 30}, "06.02000", false},     // Friday
  };
  for (const Case& c : cases) {
    bool found = false;
    for (const common::BroadcastRecord& record : wv::on_air(records, c.now)) {
      found = found || record.freq_mhz == c.freq_mhz;
    }
    EXPECT_EQ(found, c.on_air) << c.freq_mhz << " on " << c.now.month << "-" << c.now.day << " "
                               << c.now.hour << ":" << c.now.minute;
  }
}

}  // namespace
