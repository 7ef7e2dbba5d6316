/*
 * Runs the new database against a test machine's disk, from the start over full and partial runs
 * to the replacement of the old file, and checks the time test on its own.
 */
#include "dbimport/new_database.hpp"

#include <gtest/gtest.h>

#include "dbimport/test_fixtures.hpp"

namespace {

using testing_support::TestMachine;

TEST(NewDatabase, RecordsWrittenInRunsReadBackAndLandInOrder) {
  TestMachine t;
  t.write_file("SWDB.DAT", std::vector<std::uint8_t>(5 * 121, 'x'));
  t.write_file("INDX.DAT", {1, 2});
  dbimport::NewDatabase database;
  dbimport::start_new_database(t.disk, database);
  // Until the new database is complete, the old one and its index stay as they were.
  EXPECT_EQ(t.read_file("INDX.DAT"), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(t.read_file("SWDB.DAT"), std::vector<std::uint8_t>(5 * 121, 'x'));
  // 519 records: two full runs of 256 that reach the disk and 7 that stay pending until the
  // finish.
  const int count = 2 * static_cast<int>(dbimport::records_per_write) + 7;
  for (int i = 1; i <= count; ++i) {
    common::write_field(database.record, common::broadcast_field::title,
                        "RECORD " + std::to_string(i));
    dbimport::write_next_record(database);
  }
  EXPECT_EQ(database.record_number, count + 1);
  std::vector<std::uint8_t> bytes;
  // Both ends of each run: 1 to 512 come back from the file, 513 and 519 from memory.
  for (int i : {1, 256, 257, 512, 513, count}) {
    ASSERT_TRUE(dbimport::read_written_record(database, i, bytes)) << i;
    EXPECT_EQ(common::decode_broadcast(bytes).title,
              common::fixed_text("RECORD " + std::to_string(i), 25));
  }
  // The number of the next record has nothing written under it yet.
  EXPECT_FALSE(dbimport::read_written_record(database, count + 1, bytes));
  EXPECT_EQ(t.read_file("SWDB.DAT"), std::vector<std::uint8_t>(5 * 121, 'x'));
  EXPECT_TRUE(dbimport::finish_new_database(t.machine, database));
  // The index is gone and no replacement file is left beside the database.
  EXPECT_EQ(t.files(), (std::vector<std::string>{"SWDB.DAT"}));
  auto records = dbimport_test::read_database(t);
  ASSERT_EQ(records.size(), static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    EXPECT_EQ(records[static_cast<std::size_t>(i - 1)].title,
              common::fixed_text("RECORD " + std::to_string(i), 25));
  }
}

TEST(NewDatabase, TimeCheck) {
  for (std::string_view time : {"0000", "1230", "2959", "2", "0:00"}) {
    EXPECT_TRUE(dbimport::passes_time_check(time)) << time;
  }
  using std::string_view_literals::operator""sv;
  // The sv suffix keeps the four zero bytes as characters; a plain literal would end at the first
  // one and repeat the empty case.
  for (std::string_view time : {" 930"sv, "3000"sv, "A100"sv, ""sv, "\0\0\0\0"sv, "-100"sv}) {
    EXPECT_FALSE(dbimport::passes_time_check(time)) << time;
  }
}

}  // namespace
