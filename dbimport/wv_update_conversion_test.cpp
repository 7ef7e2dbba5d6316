// The conversion of WV_UPD.DBF, run on fixtures that the project's dBASE writer makes.
#include "dbimport/wv_update_conversion.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "dbimport/dbf_file.hpp"
#include "dbimport/test_fixtures.hpp"

namespace {

using dbimport_test::read_database;
using dbimport_test::wv_row;
using testing_support::TestMachine;
using Lines = std::vector<std::string>;
using Files = std::map<std::string, std::vector<std::uint8_t>>;

// The station is longer than the 20 characters used, the notes have blanks on both sides, and the
// details fill both halves. Time, day and frequency are the parameters because tests vary them to
// make rows equal or different.
dbf::Row broadcast(std::string_view time, std::string_view day, std::string_view freq = "6.020") {
  return wv_row({{"NOTES", "  English  "},
                 {"COUNTRY", "NETHERLANDS"},
                 {"STATION", "RADIO NEDERLAND WERELDOMROEP"},
                 {"TIME", time},
                 {"DETAILS", "EUROPE    FLEVO"},
                 {"DAY", day},
                 {"FREQUENCY", freq}});
}

std::vector<common::BroadcastRecord> convert(TestMachine& t, const std::vector<dbf::Row>& rows) {
  // The configuration must be on the disk before the conversion runs, since the tune_prefix is
  // read from it.
  t.write_file("COM.DAT", dbimport_test::config_bytes(2));
  dbimport_test::write_wv_update(t, rows);
  dbimport::convert_wv_update(t.machine);
  return read_database(t);
}

// Start time and title are enough to tell which rows were kept and in what order, because the
// title ends with the day.
Lines titles(const std::vector<common::BroadcastRecord>& records) {
  Lines lines;
  for (const auto& record : records) lines.push_back(record.start_time + " " + record.title);
  return lines;
}

TEST(WvUpdate, FieldsOfABroadcastRecord) {
  TestMachine t;
  // The day has blanks and small letters and the frequency a small letter, so trimming and upper
  // case are both exercised.
  auto records = convert(t, {broadcast("1830", " monday ", "6.020b")});
  // An assertion that stops the test, since the next line takes the first record.
  ASSERT_EQ(records.size(), 1u);
  const common::BroadcastRecord& r = records[0];
  EXPECT_EQ(r.freq_mhz, "6.020B  ");
  EXPECT_EQ(r.title, "RADIO NEDERLAND WERE, Mon");
  EXPECT_EQ(r.start_time, "1830");
  EXPECT_EQ(r.end_time, "    ");
  EXPECT_EQ(r.days, "Mon    ");
  EXPECT_EQ(r.detail_1, "EUROPE    ");
  EXPECT_EQ(r.detail_2, "FLEVO     ");
  // The frequency keeps its eight characters, so two blanks stand before the unit and two more
  // fill the field to 25.
  EXPECT_EQ(r.tune_command, "@@TUNE6<F1=6.020B  *mHz  ");
  EXPECT_EQ(r.status, "A  ");
  EXPECT_EQ(r.notes, "English                  ");
}

TEST(WvUpdate, DayNames) {
  struct Case {
    std::string_view field, day;
  } cases[] = {
      {"MONDAY", "Mon"},      {"tuesday", "Tue"},
      {" Wednesday", "Wed"},  {"THURSDAY  ", "Thu"},
      {"FRIDAY", "Fri"},      {"SATURDAY", "Sat"},
      {"SUNDAY", "Sun"},      {"DAILY", "DAILY"},
      {"mon-fri", "MON-FRI"}, {"", ""},
      {"MON DAY", "MON DAY"},
  };
  // The function is called directly, so DAILY and MON-FRI come back whole, not cut to the room
  // left in the title.
  for (const auto& c : cases) EXPECT_EQ(dbimport::wv_day(c.field), c.day) << c.field;
}

TEST(WvUpdate, IdenticalRecordsGiveOneAndADifferentDayGivesTwo) {
  TestMachine t;
  // Rows two and four repeat the first, "monday" being the same day once converted. Row five
  // differs from row three in frequency alone. The count shown before each row is handled
  // therefore runs 1, 2, 2, 3, 3.
  auto records = convert(
      t, {broadcast("1830", "MONDAY"), broadcast("1830", "MONDAY"), broadcast("1830", "TUESDAY"),
          broadcast("1830", "monday"), broadcast("1830", "TUESDAY", "9.895")});
  EXPECT_EQ(titles(records),
            (Lines{"1830 RADIO NEDERLAND WERE, Mon", "1830 RADIO NEDERLAND WERE, Tue",
                   "1830 RADIO NEDERLAND WERE, Tue"}));
  EXPECT_EQ(records[2].freq_mhz, "9.895   ");
  // The count shows the number of the record that would be written next, also for the
  // duplicates that were then left out.
  EXPECT_EQ(t.console.row_text(9).substr(59, 14), "# Records: 3  ");
  // All five rows pass the time check and move the spinner, duplicates included.
  EXPECT_EQ(t.console.row_text(9).substr(49, 1), "|");
}

TEST(WvUpdate, FieldsOutsideTheTestDoNotMakeARecordNew) {
  // The frequency beyond its first 8 characters reaches only the tuning command, and
  // the country no field at all.
  TestMachine t;
  // The first eight characters are 6.020 and three blanks, the same as in the plain row, so the
  // digits after them make no difference.
  dbf::Row other = broadcast("1830", "MONDAY", "6.020    123");
  dbf::set_value(dbf::wv_update_layout(), other, "COUNTRY", "BONAIRE");
  EXPECT_EQ(convert(t, {broadcast("1830", "MONDAY"), other}).size(), 1u);
}

TEST(WvUpdate, BadTimeLeavesTheRecordOut) {
  TestMachine t;
  // A leading blank, a letter and an hour of 30 each fail the time check; 0830 is the one row that
  // passes.
  auto records = convert(t, {broadcast(" 830", "MONDAY"), broadcast("A830", "MONDAY"),
                             broadcast("0830", "MONDAY"), broadcast("3000", "MONDAY")});
  EXPECT_EQ(titles(records), (Lines{"0830 RADIO NEDERLAND WERE, Mon"}));
  // The spinner has moved a single step, for the one valid row.
  EXPECT_EQ(t.console.row_text(9).substr(49, 1), "|");
}

TEST(WvUpdate, DeletedRecordsAreConverted) {
  TestMachine t;
  // The last argument sets the deletion flag. The columns not named are empty, which does not keep
  // a record out either.
  EXPECT_EQ(convert(t, {wv_row({{"TIME", "0100"}, {"DAY", "SUNDAY"}}, true)}).size(), 1u);
}

TEST(WvUpdate, EmptyOrMissingFileGivesAnEmptyDatabase) {
  for (bool missing : {false, true}) {
    TestMachine t;
    // Old contents and an old index are put there so that the test can see both go: the database
    // must end up empty and INDX.DAT must be removed.
    t.write_file("SWDB.DAT", std::vector<std::uint8_t>(121, 'x'));
    t.write_file("INDX.DAT", {1, 0});
    if (missing) {
      // Called directly because convert would write the update file that has to be missing here.
      dbimport::convert_wv_update(t.machine);
    } else {
      // No rows still gives a file with a full header, unlike the file of zero bytes in
      // EmptyFileRebuildsAnEmptyDatabase.
      convert(t, {});
    }
    EXPECT_TRUE(t.has_file("SWDB.DAT"));
    EXPECT_TRUE(t.read_file("SWDB.DAT").empty());
    EXPECT_FALSE(t.has_file("INDX.DAT"));
  }
}

// A header like one that a fuzzer made: two billion records of length 0, all read at the
// same place. The conversion ends at once with the one record they all are.
// A header the file cannot hold is refused before anything changes; only a header without
// records (an empty or missing file) rebuilds an empty database.
TEST(WvUpdate, HeaderThatTheFileCannotHoldIsRefused) {
  // A valid file of one record, copied for each case, so that a refusal comes from the header
  // values changed below and from nothing else.
  const std::vector<std::uint8_t> one_record =
      dbf::encode_dbf(dbf::wv_update_layout(), {broadcast("1830", "MONDAY")}, dbf::Date{});
  // Marks a length to be left alone; no case uses -1 as a real length.
  constexpr std::int16_t as_written = -1;
  struct Case {
    std::string name;
    std::int32_t count;
    std::int16_t header_length;
    std::int16_t record_length;
    std::string message;
  } cases[] = {
      {"huge count of length 0", 0x7FFF7FFF, as_written, 0, "has records of 0 bytes, too short"},
      {"record length 135", 1, as_written, 135, "has records of 135 bytes, too short"},
      {"header past the end", 1, 30000, as_written, "has a header past the end of the file"},
      {"header before the start", 1, -2, as_written, "has a header past the end of the file"},
      {"count too large", 0x7FFF7FFF, as_written, as_written,
       "cannot hold the 2147450879 records it counts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> file = one_record;
    // The record count is a 32-bit number at offset 4, low half first. 0x7FFF7FFF is written as
    // two halves of 0x7FFF and read back as 2147450879, the number in the last message. The header
    // length follows at offset 8 and the record length at 10.
    common::write_int16(file, 4, static_cast<std::int16_t>(c.count & 0xFFFF));
    common::write_int16(file, 6, static_cast<std::int16_t>(c.count >> 16));
    if (c.header_length != as_written) common::write_int16(file, 8, c.header_length);
    if (c.record_length != as_written) common::write_int16(file, 10, c.record_length);
    TestMachine t;
    t.write_file("COM.DAT", dbimport_test::config_bytes(2));
    t.write_file("WV_UPD.DBF", file);
    t.write_file("SWDB.DAT", dbimport_test::bytes_of("old database"));
    t.write_file("INDX.DAT", {1, 0});
    // A copy of the whole disk, so that the comparison after the conversion also catches a file
    // created or removed, not just a changed database.
    Files before = t.contents();
    // The fault is asked for directly first, which checks its wording without the file name that
    // the conversion adds.
    EXPECT_EQ(dbimport::update_file_fault(t.disk.open_bytes("WV_UPD.DBF"),
                                          dbimport::read_dbf_header(t.disk, "WV_UPD.DBF"),
                                          dbimport::wv_record_width),
              c.message + "; nothing imported");
    dbimport::convert_wv_update(t.machine);
    EXPECT_EQ(t.contents(), before);
    // The refusal is heard as one beep and left on the screen for one second; nothing else may be
    // recorded.
    EXPECT_EQ(t.console.events(), (Lines{"beep", "pause 1"}));
  }
}

TEST(WvUpdate, EmptyFileRebuildsAnEmptyDatabase) {
  TestMachine t;
  // Zero bytes, so there is not even a header. This counts as a file without records, not as a
  // damaged one.
  t.write_file("WV_UPD.DBF", {});
  t.write_file("SWDB.DAT", dbimport_test::bytes_of("old database"));
  t.write_file("INDX.DAT", {1, 0});
  dbimport::convert_wv_update(t.machine);
  // COM.DAT is listed although the test did not write it: the run itself creates it. INDX.DAT is
  // gone.
  EXPECT_EQ(t.files(), (Lines{"COM.DAT", "SWDB.DAT", "WV_UPD.DBF"}));
  EXPECT_TRUE(t.read_file("SWDB.DAT").empty());
  // No beep and no pause, so the empty file was not refused.
  EXPECT_TRUE(t.console.events().empty());
}

TEST(WvUpdate, TunePrefixOfAnEmptyConfiguration) {
  TestMachine t;
  dbimport_test::write_wv_update(t, {broadcast("1830", "MONDAY")});
  dbimport::convert_wv_update(t.machine);
  auto records = read_database(t);
  ASSERT_EQ(records.size(), 1u);
  // Without a configuration the prefix is 11 zero bytes. They fill its full width, so no blanks
  // are added. The string is built by count because a plain literal would end at its first zero
  // byte.
  EXPECT_EQ(records[0].tune_command, std::string(11, '\0') + "6.020   *mHz  ");
  EXPECT_TRUE(t.has_file("COM.DAT"));
}

// The duplicate test done the slow, plain way: every record written so far reread and
// compared field by field.
std::vector<common::BroadcastRecord> without_duplicates_by_rereading(
    const std::vector<common::BroadcastRecord>& candidates) {
  std::vector<common::BroadcastRecord> written;
  for (const auto& candidate : candidates) {
    // Encoding and decoding cuts and pads the fields as storing does, so two texts that differ
    // beyond a field's width compare as equal.
    common::BroadcastRecord stored = common::decode_broadcast(common::encode_broadcast(candidate));
    bool duplicate = false;
    for (const auto& earlier : written) {
      // Once true, the flag stays true for the remaining records. The six fields compared leave
      // out days, end_time, status and tune_command.
      duplicate =
          duplicate || (earlier.start_time == stored.start_time && earlier.title == stored.title &&
                        earlier.freq_mhz == stored.freq_mhz && earlier.notes == stored.notes &&
                        earlier.detail_1 == stored.detail_1 && earlier.detail_2 == stored.detail_2);
    }
    // The first of several equal records is kept, so the order of the candidates is preserved.
    if (!duplicate) written.push_back(stored);
  }
  return written;
}

TEST(WvUpdate, IndexLeavesOutExactlyTheRecordsThatRereadingWould) {
  // Few distinct values per field, so that most records repeat an earlier one in some
  // fields, many in all six, and some in all but one.
  std::mt19937 random(7);
  // The generator has a fixed seed, but how a distribution maps its numbers is left to the
  // standard library, so the rows can differ between libraries. The checks below therefore use
  // bounds, not an exact number of records.
  auto pick = [&](std::vector<std::string_view> values) {
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
  };
  std::vector<dbf::Row> rows;
  std::vector<common::BroadcastRecord> candidates;
  for (int i = 0; i < 600; ++i) {
    // Some values differ in the update file yet are equal once stored: " English" and "English",
    // "monday" and "MONDAY", and "9.895" with or without 77 after its eighth character. Others,
    // such as "EUROPE" and "EUROPE    X", differ in the second half of the details alone.
    dbf::Row row = wv_row({{"NOTES", pick({"English", " English", "French"})},
                           {"STATION", pick({"RADIO A", "RADIO B"})},
                           {"TIME", pick({"0100", "0130", "2300"})},
                           {"DETAILS", pick({"EUROPE", "EUROPE    X", "ASIA"})},
                           {"DAY", pick({"MONDAY", "monday", "FRIDAY", "DAILY"})},
                           {"FREQUENCY", pick({"6.020", "6.0200", "9.895", "9.895    77"})},
                           {"COUNTRY", pick({"X", "Y"})}});
    rows.push_back(row);
    common::StoredBroadcast candidate = common::blank_broadcast();
    std::vector<std::uint8_t> bytes = dbf::encode_dbf(dbf::wv_update_layout(), {row}, dbf::Date{});
    // The row is encoded as a file of its own; skipping the header and one byte for the deletion
    // flag leaves the bytes that the conversion would pass.
    dbimport::fill_wv_record(
        common::Bytes(bytes).subspan(dbf::header_length(dbf::wv_update_layout()) + 1),
        dbimport_test::test_tune_prefix, candidate);
    candidates.push_back(common::decode_broadcast(candidate));
  }
  TestMachine t;
  auto records = convert(t, rows);
  auto expected = without_duplicates_by_rereading(candidates);
  // Stops the test on a difference, because the loop below uses one index for both lists.
  ASSERT_EQ(records.size(), expected.size());
  EXPECT_GT(records.size(), 50u);
  // After conversion there are 2 notes, 2 stations, 3 times, 3 details, 3 days and 3 frequencies,
  // so at most 324 different records can come from the 600 rows.
  EXPECT_LT(records.size(), 400u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Whole records are compared, including the fields that the duplicate test ignores.
    EXPECT_EQ(common::encode_broadcast(records[i]), common::encode_broadcast(expected[i])) << i;
  }
}

TEST(DuplicateIndex, ComparesTheStoredRecordsNotOnlyTheirHash) {
  // An index entry whose record was not written (its write failed, say) is no duplicate.
  TestMachine t;
  dbimport::NewDatabase database;
  dbimport::start_new_database(t.disk, database);
  common::BroadcastRecord fields;
  fields.title = "RADIO A, Mon";
  fields.start_time = "0100";
  common::StoredBroadcast record = common::encode_broadcast(fields);
  database.record = record;
  dbimport::DuplicateIndex index;
  // The entry names record 1 while the new database is still empty, so the hash matches but there
  // is no stored record to confirm it.
  dbimport::add_to_index(index, record, 1);
  EXPECT_FALSE(dbimport::is_duplicate(index, database, record));
  // Now record 1 exists with the same contents, and the same lookup must succeed.
  dbimport::write_next_record(database);
  EXPECT_TRUE(dbimport::is_duplicate(index, database, record));
  // Changes the four fields outside the comparison and leaves the title as it is, so this still
  // counts as a duplicate.
  common::BroadcastRecord other_day = fields;
  other_day.days = "Tue";
  other_day.end_time = "0200";
  other_day.tune_command = "X";
  other_day.status = "B";
  EXPECT_TRUE(dbimport::is_duplicate(index, database, common::encode_broadcast(other_day)));
  // A record that differs in the last character of any compared field is new.
  struct Field {
    std::string common::BroadcastRecord::*member;
    std::size_t width;
  } compared[] = {
      {&common::BroadcastRecord::start_time, 4}, {&common::BroadcastRecord::title, 25},
      {&common::BroadcastRecord::freq_mhz, 8},   {&common::BroadcastRecord::notes, 25},
      {&common::BroadcastRecord::detail_1, 10},  {&common::BroadcastRecord::detail_2, 10}};
  for (const Field& field : compared) {
    common::BroadcastRecord other = fields;
    // The value is padded to one less than the field's width and an x put in the last place: 0100
    // becomes 010x. A comparison one character too short would miss it.
    other.*field.member = common::fixed_text(fields.*field.member, field.width - 1) + "x";
    EXPECT_FALSE(dbimport::is_duplicate(index, database, common::encode_broadcast(other)))
        << field.width;
  }
}

TEST(DuplicateIndex, GrowsBeyondItsReservationAndStillFindsEveryRecord) {
  TestMachine t;
  dbimport::NewDatabase database;
  dbimport::start_new_database(t.disk, database);
  dbimport::DuplicateIndex index;
  // Room for 10 entries against the 3000 added makes the index grow many times over.
  dbimport::reserve_index(index, 10);
  auto record_of = [](int i) {
    common::BroadcastRecord fields;
    fields.title = "STATION " + std::to_string(i);
    return common::encode_broadcast(fields);
  };
  const int count = 3000;
  for (int i = 1; i <= count; ++i) {
    database.record = record_of(i);
    // The same order as in convert_wv_record: look up, index under the coming number, write.
    // Stopping at the first failure avoids thousands of repeated messages.
    ASSERT_FALSE(dbimport::is_duplicate(index, database, database.record)) << i;
    dbimport::add_to_index(index, database.record, database.record_number);
    dbimport::write_next_record(database);
  }
  // A second pass after the growth, since an entry lost on the way would show up only when its
  // record is looked up again.
  for (int i = 1; i <= count; ++i) {
    EXPECT_TRUE(dbimport::is_duplicate(index, database, record_of(i))) << i;
  }
  // A title that was not added must still be reported as new, so an index that answers yes to
  // everything fails here.
  EXPECT_FALSE(dbimport::is_duplicate(index, database, record_of(count + 1)));
}

}  // namespace
