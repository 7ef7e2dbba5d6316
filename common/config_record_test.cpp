/*
 * Checks reading the configuration record from a good file, from a file that was never opened and
 * from a missing one. The disk cases run on a test machine, and the good file is built with the
 * encoder under test, so that case also covers the round trip of a field.
 */
#include "common/config_record.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::TestMachine;

std::vector<std::uint8_t> config_with_receiver(std::string_view latitude) {
  common::ConfigRecord record = common::decode_config({});
  record.receiver_latitude = std::string(latitude);
  auto bytes = common::encode_config(record);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

TEST(ReadConfig, DecodesRecordOne) {
  TestMachine t;
  // Written in lower case and opened in upper case, so the test also needs the disk to match names
  // without regard to case.
  t.write_file("com.dat", config_with_receiver(" 51.30.00N"));
  platform::RecordFile file = t.disk.open_record("COM.DAT", common::config_record_length);
  common::ConfigRecord record;
  ASSERT_TRUE(common::read_config(file, record));
  EXPECT_EQ(record.receiver_latitude, " 51.30.00N");
  EXPECT_EQ(common::read_config_in_use(t.disk).receiver_latitude, " 51.30.00N");
}

TEST(ReadConfig, UnreadableFileLeavesTheRecord) {
  platform::RecordFile closed;
  common::ConfigRecord record;
  // Any value other than the default 0 would do: it shows that the failed read did not reset the
  // record.
  record.alt_mode = 7;
  EXPECT_FALSE(common::read_config(closed, record));
  EXPECT_EQ(record.alt_mode, 7);
}

TEST(ReadConfig, MissingFileIsCreatedAndReadsAsZeroBytes) {
  TestMachine t;
  common::ConfigRecord record = common::read_config_in_use(t.disk);
  EXPECT_EQ(t.files(), std::vector<std::string>{"COM.DAT"});
  EXPECT_EQ(record.bytes, (std::array<std::uint8_t, common::config_record_length>{}));
  EXPECT_EQ(record.set_kind, 0);
  // Zero bytes stay in the text as ten NUL characters; they are neither trimmed nor turned into
  // blanks.
  EXPECT_EQ(record.receiver_latitude, std::string(10, '\0'));
}

}  // namespace
