// The conversion of SW_UPD.DBF, run on fixtures that the project's dBASE writer makes.
#include "dbimport/sw_update_conversion.hpp"

#include <gtest/gtest.h>

#include "dbimport/dbf_file.hpp"
#include "dbimport/test_fixtures.hpp"

namespace {

using dbimport_test::read_database;
using dbimport_test::schedule;
using dbimport_test::sw_row;
using testing_support::TestMachine;
using Lines = std::vector<std::string>;

// The conversion takes only tune_prefix from it, and since it is constant all tests can share it.
const common::ConfigRecord config = dbimport_test::make_config(1);

// A broadcast of one frequency with the fields that every test leaves alone.
dbf::Row broadcast(std::string_view start, std::string_view stop, std::string_view freq = "09650") {
  // Station, country and remarks are longer than the 14, 9 and 25 characters used, so the tests
  // see where they are cut; the days start with two blanks that must disappear.
  return sw_row({{"COUNTRY", "NETHERLANDS"},
                 {"STATION", "RADIO NEDERLAND WERELDOMROEP"},
                 {"START", start},
                 {"STOP", stop},
                 {"LANGUAGE", "ENGLISH"},
                 {"FREQ1", freq},
                 {"MODE1", "A"},
                 {"DETAILS", "EUROPE    FLEVO"},
                 {"REMARKS", "NEWS AND MEDIA NETWORK PROGRAM"},
                 {"DAYS", "  DAILY"}});
}

// Writes the rows as SW_UPD.DBF, converts them and reads the resulting database back, so the tests
// compare what reached the disk rather than the buffer.
std::vector<common::BroadcastRecord> convert(TestMachine& t, const std::vector<dbf::Row>& rows) {
  dbimport_test::write_sw_update(t, rows);
  EXPECT_TRUE(dbimport::convert_sw_update(t.machine, config));
  return read_database(t);
}

TEST(SwUpdate, FieldsOfABroadcastRecord) {
  TestMachine t;
  // Both times lie in the same hour, which gives a single segment and so a single record.
  auto records = convert(t, {broadcast("1000", "1030")});
  ASSERT_EQ(records.size(), 1u);
  const common::BroadcastRecord& r = records[0];
  EXPECT_EQ(r.freq_mhz, "09.65000");
  // The literal is already 14 + 2 + 9 = 25 characters long, so substr takes nothing off.
  EXPECT_EQ(r.title, std::string("RADIO NEDERLAN ,NETHERLAN").substr(0, 25));
  EXPECT_EQ(r.start_time, "1000");
  EXPECT_EQ(r.end_time, "1030");
  EXPECT_EQ(r.days, "DAILY  ");
  // The details are split after 10 characters, and the blanks that fill each half are kept.
  EXPECT_EQ(r.detail_1, "EUROPE    ");
  EXPECT_EQ(r.detail_2, "FLEVO     ");
  EXPECT_EQ(r.tune_command, "@@TUNE6<F1=09.65000*mHz  ");
  EXPECT_EQ(r.status, "A  ");
  EXPECT_EQ(r.notes, "NEWS AND MEDIA NETWORK PR");
}

TEST(SwUpdate, TenFrequenciesGiveTheirSegmentsInOrder) {
  const char* frequencies[] = {"05955", "06020", "07130", "09650", "09895",
                               "11655", "13700", "15315", "17605", "21590"};
  // Two and a half hours give three segments, the last one ending at 1230 instead of the full
  // hour.
  dbf::Row row = broadcast("1000", "1230");
  for (int i = 0; i < 10; ++i) {
    dbf::set_value(dbf::sw_update_layout(), row, "FREQ" + std::to_string(i + 1), frequencies[i]);
  }
  TestMachine t;
  Lines lines = schedule(convert(t, {row}));
  Lines expected;
  // Frequencies outside, segments inside: all three segments of 05955 come before the first of
  // 06020, 30 lines in all.
  for (const char* f : frequencies) {
    // Built here without sw_frequency_mhz, so that a mistake there cannot hide in the expected
    // lines: "05955" gives "05.95500".
    std::string mhz = std::string(f).substr(0, 2) + "." + std::string(f).substr(2) + "00";
    for (const char* segment : {"1000-1100 ", "1100-1200 ", "1200-1230 "}) {
      expected.push_back(segment + mhz);
    }
  }
  EXPECT_EQ(lines, expected);
}

// The third frequency takes forms whose numeric value is 0, letters among them, and each must stop
// the record after its second frequency.
TEST(SwUpdate, ABlankOrZeroFrequencyEndsTheRecordsFrequencies) {
  struct Case {
    std::string_view third;
  } cases[] = {{""}, {"     "}, {"00000"}, {"ABCDE"}};
  for (const Case& c : cases) {
    dbf::Row row = broadcast("1000", "1100", "05955");
    const dbf::Layout& layout = dbf::sw_update_layout();
    dbf::set_value(layout, row, "FREQ2", "06020");
    dbf::set_value(layout, row, "FREQ3", c.third);
    // Frequencies 4 to 10 are valid, so a conversion that merely skipped the third one would add
    // seven lines of 15.31500.
    for (int i = 4; i <= 10; ++i) dbf::set_value(layout, row, "FREQ" + std::to_string(i), "15315");
    TestMachine t;
    // The second row shows that only the record's own frequencies end, not the whole import.
    EXPECT_EQ(schedule(convert(t, {row, broadcast("1200", "1300", "07130")})),
              (Lines{"1000-1100 05.95500", "1000-1100 06.02000", "1200-1300 07.13000"}))
        << c.third;
  }
}

// Only a point at the front causes removal, and then all go: "..965" gives "965", while "9.650"
// keeps its point and ends up with two in the MHz text. The blank text never reaches a tuning
// command, because write_frequency stops at it first.
TEST(SwUpdate, FrequencyText) {
  struct Case {
    std::string_view field, text, mhz;
  } cases[] = {
      {"09650  ", "09650", "09.65000"}, {"15315.5", "15315", "15.31500"},
      {".9650  ", "9650", "96.5000"},   {"..965  ", "965", "96.500"},
      {"9.650  ", "9.650", "9..65000"}, {"     ", "     ", "  .   00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dbimport::sw_frequency_text(c.field), c.text) << c.field;
    EXPECT_EQ(dbimport::sw_frequency_mhz(c.text), c.mhz) << c.field;
  }
}

// The second row fails by its start time, the third by its end time and the fourth by both.
TEST(SwUpdate, BadTimeLeavesTheRecordOutWithoutMovingTheSpinner) {
  TestMachine t;
  auto records = convert(
      t, {broadcast("1000", "1030", "05955"), broadcast(" 900", "1000"), broadcast("1000", "A100"),
          broadcast("3000", "3100"), broadcast("2330", "0030", "07130")});
  // 2330 to 0030 is split at midnight, and the first part ends at 0000, not 2400.
  EXPECT_EQ(schedule(records),
            (Lines{"1000-1030 05.95500", "2330-0000 07.13000", "0000-0030 07.13000"}));
  // Two records passed the check: the spinner stands at phase 1 ("/") and the count at
  // the number of the record written next when the second one was shown.
  EXPECT_EQ(t.console.row_text(9).substr(49, 1), "/");
  EXPECT_EQ(t.console.row_text(9).substr(59, 14), "# Records: 2  ");
  // show_progress hides the cursor and nothing in the conversion shows it again.
  EXPECT_FALSE(t.console.cursor_visible());
}

TEST(SwUpdate, EndTimeOfHoursOnly) {
  TestMachine t;
  // "12  " is taken as 1200: the last segment ends on the hour, and no empty 1200-1200 follows.
  EXPECT_EQ(schedule(convert(t, {broadcast("1030", "12  ")})),
            (Lines{"1030-1100 09.65000", "1100-1200 09.65000"}));
}

// Covers the cut at 10 characters ("Portuguese/Spanish"), the filling of shorter names and an
// empty language, which still leaves ten blanks before the "; ".
TEST(SwUpdate, NotesByLanguage) {
  struct Case {
    std::string_view language, notes;
  } cases[] = {
      {"ENGLISH", "NEWS AND MEDIA NETWORK PR"},
      {"english", "NEWS AND MEDIA NETWORK PR"},
      {"Eng/Fr", "NEWS AND MEDIA NETWORK PR"},
      {"GERMAN", "GERMAN    ; NEWS AND MEDI"},
      {"Portuguese/Spanish", "Portuguese; NEWS AND MEDI"},
      {"", "          ; NEWS AND MEDI"},
      // ENG after the first character: the language and the remarks, like every other
      // language that does not begin with ENG.
      {"BENGALI", "BENGALI   ; NEWS AND MEDI"},
      {"FR/ENG", "FR/ENG    ; NEWS AND MEDI"},
  };
  for (const auto& c : cases) {
    // A fresh record for each case, so no notes are left over from the case before.
    common::StoredBroadcast record = common::blank_broadcast();
    dbimport::write_sw_notes(record, c.language, "NEWS AND MEDIA NETWORK PROGRAM");
    EXPECT_EQ(common::field_text(record, common::broadcast_field::notes), c.notes) << c.language;
  }
}

// A small "l" gives the same code as "L", and the unknown letter "x" the same as "A".
TEST(SwUpdate, ModeLetterOfEachFrequency) {
  dbf::Row row = broadcast("1000", "1100", "05955");
  const dbf::Layout& layout = dbf::sw_update_layout();
  const char* modes[] = {"A", "U", "L", "l", "x"};
  for (int i = 0; i < 5; ++i) {
    // Gives 05955 to 05959, so that each record can be matched to its mode by frequency.
    dbf::set_value(layout, row, "FREQ" + std::to_string(i + 1), '0' + std::to_string(5955 + i));
    dbf::set_value(layout, row, "MODE" + std::to_string(i + 1), modes[i]);
  }
  TestMachine t;
  auto records = convert(t, {row});
  // One hour is one segment, so five frequencies give five records and record i belongs to mode i.
  ASSERT_EQ(records.size(), 5u);
  const char* codes[] = {"6<", "4;", "43", "43", "6<"};
  for (int i = 0; i < 5; ++i) {
    // The two characters after "@@TUNE" are the ones that depend on the mode.
    EXPECT_EQ(records[static_cast<std::size_t>(i)].tune_command.substr(6, 2), codes[i]) << modes[i];
    EXPECT_EQ(records[static_cast<std::size_t>(i)].freq_mhz,
              "05.95" + std::to_string(5 + i) + "00");
  }
}

TEST(SwUpdate, DeletedRecordsAreConverted) {
  TestMachine t;
  dbf::Row deleted = broadcast("1000", "1100", "05955");
  // The flag is the byte before offset 1, where the conversion starts reading, so it has no
  // influence on the result.
  deleted.deleted = true;
  EXPECT_EQ(schedule(convert(t, {deleted, broadcast("1100", "1200")})),
            (Lines{"1000-1100 05.95500", "1100-1200 09.65000"}));
}

TEST(SwUpdate, EmptyFileGivesEmptyDatabaseAndDeletesTheIndex) {
  TestMachine t;
  t.write_file("SWDB.DAT", std::vector<std::uint8_t>(242, 'x'));
  t.write_file("INDX.DAT", {1, 0});
  t.write_file("FLAG.DAT", {1, 0});
  // With no records nothing is pending, yet the finish still replaces the old database with a file
  // of 0 bytes.
  EXPECT_TRUE(convert(t, {}).empty());
  EXPECT_TRUE(t.has_file("SWDB.DAT"));
  EXPECT_TRUE(t.read_file("SWDB.DAT").empty());
  EXPECT_FALSE(t.has_file("INDX.DAT"));
  // The finish names only INDX.DAT for deletion, so other files of the directory stay.
  EXPECT_TRUE(t.has_file("FLAG.DAT"));
}

// Three files with a wrong header length: an empty one, one in the WV_UPD.DBF layout, and a valid
// one whose length is off by one.
TEST(SwUpdate, WrongHeaderLengthLeavesTheDatabaseAsItWas) {
  std::vector<std::uint8_t> dbf_bytes =
      dbf::encode_dbf(dbf::sw_update_layout(), {broadcast("1000", "1100")}, dbf::Date{});
  struct Case {
    std::vector<std::uint8_t> file;
  } cases[] = {{{}}, {dbf::encode_dbf(dbf::wv_update_layout(), {}, dbf::Date{})}, {dbf_bytes}};
  // The header length is stored low byte first at offset 8: 1794 is 0x0702, and with 0x01 as the
  // low byte it reads 0x0701.
  cases[2].file[8] = 0x01;  // 1793
  for (const Case& c : cases) {
    TestMachine t;
    // Text already on the row shows that the refusal clears it as well as its own message.
    t.console.locate(9, 1);
    t.console.print("Enter Command: S");
    t.write_file("SW_UPD.DBF", c.file);
    t.write_file("SWDB.DAT", dbimport_test::bytes_of("old database"));
    t.write_file("INDX.DAT", {1, 0});
    EXPECT_FALSE(dbimport::convert_sw_update(t.machine, config));
    EXPECT_EQ(t.read_file("SWDB.DAT"), dbimport_test::bytes_of("old database"));
    EXPECT_TRUE(t.has_file("INDX.DAT"));
    EXPECT_EQ(t.console.events(), (Lines{"beep", "pause 1"}));
    EXPECT_EQ(t.console.row_text(9), std::string(80, ' '));
    EXPECT_EQ(t.console.cursor_row(), 9);
    EXPECT_EQ(t.console.cursor_column(), 1);
  }
}

// A header the file cannot hold is refused before anything changes: the old database and
// its index stay, and row 9 says why. Among these the header that once made a 521 MB
// SWDB.DAT out of 19.7 kB (record length 0 or 1) and the count that reached 2^31 records.
TEST(SwUpdate, HeaderThatTheFileCannotHoldIsRefused) {
  const std::vector<std::uint8_t> two_records = dbf::encode_dbf(
      dbf::sw_update_layout(), {broadcast("1000", "1100"), broadcast("1100", "1200")}, dbf::Date{});
  // Marks a header value to leave alone. No case can therefore test a count or record length of -1
  // itself.
  constexpr std::int32_t as_written = -1;
  struct Case {
    std::string name;
    std::int32_t count;
    std::int16_t record_length;
    std::size_t cut;  // bytes cut from the end
    std::string message;
  } cases[] = {
      {"record length 0", 0x7FFFFFFF, 0, 0, "has records of 0 bytes, too short"},
      {"record length 1", as_written, 1, 0, "has records of 1 bytes, too short"},
      {"record length 358", as_written, 358, 0, "has records of 358 bytes, too short"},
      {"count 0x7FFFFFFF", 0x7FFFFFFF, as_written, 0,
       "cannot hold the 2147483647 records it counts"},
      {"last record cut", as_written, as_written, 300, "cannot hold the 2 records it counts"},
      {"count below 0", -5, as_written, 0, "has a record count below 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> file = two_records;
    if (c.count != as_written) {
      // The count is a 32-bit number at offset 4, written as its low and then its high half: -5
      // becomes 0xFFFB and 0xFFFF.
      common::write_int16(file, 4, static_cast<std::int16_t>(c.count & 0xFFFF));
      common::write_int16(file, 6, static_cast<std::int16_t>(c.count >> 16));
    }
    if (c.record_length != as_written) common::write_int16(file, 10, c.record_length);
    // 300 bytes are less than a record, so the header and the first record stay whole and only the
    // second is incomplete.
    file.resize(file.size() - c.cut);
    TestMachine t;
    t.write_file("SW_UPD.DBF", file);
    t.write_file("SWDB.DAT", dbimport_test::bytes_of("old database"));
    t.write_file("INDX.DAT", {1, 0});
    // The message is taken from update_file_fault directly, because convert_sw_update has cleared
    // row 9 again by the time it returns.
    EXPECT_EQ(dbimport::update_file_fault(t.disk.open_bytes("SW_UPD.DBF"),
                                          dbimport::read_dbf_header(t.disk, "SW_UPD.DBF"),
                                          dbimport::sw_record_width),
              c.message + "; nothing imported");
    EXPECT_FALSE(dbimport::convert_sw_update(t.machine, config));
    // The same three files as before: the refusal came before a replacement file was created.
    EXPECT_EQ(t.files(), (Lines{"INDX.DAT", "SWDB.DAT", "SW_UPD.DBF"}));
    EXPECT_EQ(t.read_file("SWDB.DAT"), dbimport_test::bytes_of("old database"));
    EXPECT_EQ(t.console.events(), (Lines{"beep", "pause 1"}));
    EXPECT_EQ(t.console.row_text(9), std::string(80, ' '));
  }
}

// The dBASE end mark after the last record is not needed: a file that holds exactly its
// records is converted.
TEST(SwUpdate, FileEndingWithItsLastRecordIsConverted) {
  std::vector<std::uint8_t> file =
      dbf::encode_dbf(dbf::sw_update_layout(), {broadcast("1000", "1100")}, dbf::Date{});
  // Takes off the single end mark, so the size is exactly the header and one record, the smallest
  // that can hold the count.
  file.pop_back();
  TestMachine t;
  t.write_file("SW_UPD.DBF", file);
  EXPECT_TRUE(dbimport::convert_sw_update(t.machine, config));
  EXPECT_EQ(schedule(read_database(t)), (Lines{"1000-1100 09.65000"}));
}

}  // namespace
