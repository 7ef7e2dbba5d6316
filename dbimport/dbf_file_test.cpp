// The header values of an update file, the records the loop visits, and the files that
// the project's dBASE writer makes for the tests.
#include "dbimport/dbf_file.hpp"

#include <gtest/gtest.h>

#include "dbimport/test_fixtures.hpp"

namespace {

using dbimport::DbfHeader;
using dbimport_test::sw_row;
using testing_support::TestMachine;

TEST(DbfHeader, ReadsCountHeaderLengthAndRecordLength) {
  TestMachine t;
  dbimport_test::write_sw_update(t, {sw_row({{"START", "1000"}}), sw_row({})});
  // The lower-case name must find the same file, as names on this disk are matched without regard
  // to case.
  DbfHeader header = dbimport::read_dbf_header(t.disk, "sw_upd.dbf");
  EXPECT_EQ(header.record_count, 2);
  // 32 bytes of header, 55 field descriptors of 32 bytes and 2 closing bytes make 1794; the fields
  // take 358 bytes, and the deletion flag makes 359.
  EXPECT_EQ(header.header_length, 1794);
  EXPECT_EQ(header.record_length, 359);
}

TEST(DbfHeader, MissingFileReadsAsZerosAndIsCreated) {
  TestMachine t;
  DbfHeader header = dbimport::read_dbf_header(t.disk, "WV_UPD.DBF");
  EXPECT_EQ(header.record_count, 0);
  EXPECT_EQ(header.header_length, 0);
  EXPECT_EQ(header.record_length, 0);
  // The read itself leaves a file behind, so a caller that must not create one has to check for it
  // first.
  EXPECT_TRUE(t.has_file("WV_UPD.DBF"));
}

TEST(DbfWriter, WritesTheDbase3Structure) {
  const dbf::Layout& layout = dbf::wv_update_layout();
  std::vector<std::uint8_t> bytes = dbf::encode_dbf(
      layout, {dbimport_test::wv_row({{"TIME", "1830"}}, true)}, dbf::Date{1996, 6, 15});
  int header_length = dbf::header_length(layout);
  // One record of 136 bytes, which is 135 of fields and the deletion flag, then the end mark 0x1A
  // checked last.
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(header_length + 136 + 1));
  EXPECT_EQ(bytes[0], 0x03);
  // The year is stored as years since 1900, so 1996 gives 96.
  EXPECT_EQ(bytes[1], 96);
  EXPECT_EQ(bytes[2], 6);
  EXPECT_EQ(bytes[3], 15);
  EXPECT_EQ(header_length, 32 + 11 * 32 + 2);
  // The first descriptor: name, type, width.
  EXPECT_EQ(std::string(bytes.begin() + 32, bytes.begin() + 37), "NOTES");
  // The name is closed by a zero byte. Its slot is 11 bytes long, which puts the type at 11 and
  // the width at 16 of the descriptor.
  EXPECT_EQ(bytes[37], 0);
  EXPECT_EQ(bytes[32 + 11], 'C');
  EXPECT_EQ(bytes[32 + 16], 20);
  EXPECT_EQ(bytes[static_cast<std::size_t>(header_length) - 2], 0x0D);
  EXPECT_EQ(bytes[static_cast<std::size_t>(header_length)], '*');
  // NOTES, COUNTRY, STATION and POWER take 20 + 22 + 24 + 4 = 70 bytes after the flag, so TIME
  // starts at 71.
  EXPECT_EQ(std::string(bytes.begin() + header_length + 71, bytes.begin() + header_length + 75),
            "1830");
  EXPECT_EQ(bytes.back(), 0x1A);
}

TEST(DbfWriter, FieldsLieAtTheOffsetsTheConversionsRead) {
  struct Case {
    const dbf::Layout* layout;
    std::string_view name;
    int offset;
  } cases[] = {
      {&dbf::sw_update_layout(), "COUNTRY", 1},   {&dbf::sw_update_layout(), "STATION", 27},
      {&dbf::sw_update_layout(), "START", 53},    {&dbf::sw_update_layout(), "STOP", 57},
      {&dbf::sw_update_layout(), "LANGUAGE", 61}, {&dbf::sw_update_layout(), "FREQ1", 74},
      {&dbf::sw_update_layout(), "FREQ10", 137},  {&dbf::sw_update_layout(), "MODE1", 144},
      {&dbf::sw_update_layout(), "MODE10", 153},  {&dbf::sw_update_layout(), "DETAILS", 284},
      {&dbf::sw_update_layout(), "REMARKS", 312}, {&dbf::sw_update_layout(), "DAYS", 342},
      {&dbf::wv_update_layout(), "NOTES", 1},     {&dbf::wv_update_layout(), "STATION", 43},
      {&dbf::wv_update_layout(), "TIME", 71},     {&dbf::wv_update_layout(), "DETAILS", 76},
      {&dbf::wv_update_layout(), "DAY", 112},     {&dbf::wv_update_layout(), "FREQUENCY", 122},
  };
  // A numbered field is looked up here with its number: FREQ1 is at 74 and each is 7 wide, so
  // FREQ10 is at 74 + 9 * 7 = 137 and MODE1 follows at 144.
  for (const Case& c : cases) EXPECT_EQ(dbf::field_offset(*c.layout, c.name), c.offset) << c.name;
  // 15 single fields and four groups of ten.
  EXPECT_EQ(dbf::sw_update_layout().fields.size(), 55u);
  EXPECT_GE(dbf::record_length(dbf::sw_update_layout()), 359);
  EXPECT_GE(dbf::record_length(dbf::wv_update_layout()), 136);
}

TEST(DbfWriter, ParsesReadableRows) {
  std::vector<dbf::Row> rows;
  std::string error;
  // The comment and the blank line are skipped, the next line names the columns, and DELETED is no
  // field but sets the row's flag. One line ends in CR LF to show that both endings are taken.
  ASSERT_TRUE(dbf::parse_rows(dbf::wv_update_layout(),
                              "# comment\n\nSTATION|TIME|DELETED\r\nRADIO X| 930|*\nRADIO Y|1000\n",
                              rows, error))
      << error;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].deleted);
  EXPECT_FALSE(rows[1].deleted);
  // Values are stored in the order of the layout, not of the columns in the text: STATION is index
  // 2 and TIME index 4, while NOTES, which the text leaves out, stays empty at 0.
  EXPECT_EQ(rows[0].values[2], "RADIO X");
  // The leading blank is kept, since a position within a field matters in fixed-width records.
  EXPECT_EQ(rows[0].values[4], " 930");
  EXPECT_EQ(rows[1].values[0], "");
  EXPECT_FALSE(dbf::parse_rows(dbf::wv_update_layout(), "STATON|TIME\n", rows, error));
  EXPECT_EQ(error, "unknown field name: STATON");
  // A row with more values than named columns is an error too.
  EXPECT_FALSE(dbf::parse_rows(dbf::wv_update_layout(), "TIME\n1000|x\n", rows, error));
}

TEST(RecordLoop, StopsWhereTheRecordsLeaveTheFile) {
  struct Case {
    std::int32_t record_count;
    std::int16_t header_length, record_length;
    std::int64_t file_size;
    std::int64_t visited;
  } cases[] = {
      {3, 100, 10, 131, 3},           // last record ends at the file's end
      {3, 100, 10, 125, 3},           // last record partly beyond the end
      {2000000000, 100, 10, 131, 3},  // a count the file does not hold
      {5, 100, 10, 101, 0},           // header only
      {5, 100, 10, 102, 1},           // one byte of record 0
      {0, 100, 10, 1000, 0},
      {-4, 100, 10, 1000, 0},
      {5, 1794, 359, 0, 0},            // empty file
      {7, 0, 0, 50, 7},                // every record at the same place
      {2000000000, 100, 0, 101, 0},    // ... and that place beyond the end
      {2000000000, -5, 0, 1000, 0},    // ... or before the start
      {252076035, 1, 0, 400, 398},     // ... no more of them than bytes from there on
      {2000000000, 40, -10, 1000, 5},  // records at 41, 31, 21, 11, 1
      {6, -30, 10, 1000, 6},           // the first three read before the file's start
  };
  for (const auto& c : cases) {
    DbfHeader header{c.record_count, c.header_length, c.record_length};
    // With header 100 and length 10, record k starts at 101 + 10 * k, so a size of 131 holds
    // records 0 to 2 and a size of 102 one byte of record 0. In the row with header 1 and length 0
    // every record starts at 2, which leaves 400 - 2 = 398 visits.
    EXPECT_EQ(dbimport::records_to_visit(header, c.file_size), c.visited)
        << c.record_count << " " << c.header_length << " " << c.record_length << " " << c.file_size;
  }
}

}  // namespace
