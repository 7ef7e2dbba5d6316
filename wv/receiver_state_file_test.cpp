#include "wv/receiver_state_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::TestMachine;

void set_station(common::ReceiverStateRecord& record) { record.station_name = "RADIO EXTERIOR"; }

std::vector<std::uint8_t> numbered_bytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

// Only the station name's 25 bytes change: the rest of record 1 and what lies beyond it
// are written back as they were.
TEST(ChangeReceiverState, KeepsEveryByteItDoesNotSet) {
  TestMachine test;
  std::vector<std::uint8_t> before = numbered_bytes(140);
  test.write_file("TEMP.DAT", before);
  std::string error;
  ASSERT_TRUE(wv::change_receiver_state(test.disk, set_station, error)) << error;
  std::vector<std::uint8_t> after = test.read_file("TEMP.DAT");
  ASSERT_EQ(after.size(), before.size());
  std::string name(after.begin() + 82, after.begin() + 107);
  EXPECT_EQ(name, "RADIO EXTERIOR           ");
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (i < 82 || i >= 107) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(test.files(), std::vector<std::string>{"TEMP.DAT"});
}

// A missing or short file becomes one whole record, zero bytes where nothing was set; a
// file of another case keeps its name.
TEST(ChangeReceiverState, MakesAWholeRecordOfAMissingOrShortFile) {
  struct Case {
    const char* name;
    std::size_t bytes_before;  // 0: no file
  };
  for (Case c : {Case{"TEMP.DAT", 0}, Case{"temp.dat", 30}}) {
    TestMachine test;
    if (c.bytes_before > 0) test.write_file(c.name, std::vector<std::uint8_t>(c.bytes_before, 'x'));
    std::string error;
    ASSERT_TRUE(wv::change_receiver_state(test.disk, set_station, error)) << error;
    std::vector<std::uint8_t> after = test.read_file(c.name);
    ASSERT_EQ(after.size(), 115u) << c.name;
    EXPECT_EQ(after[c.bytes_before == 0 ? 0 : 29], c.bytes_before == 0 ? 0 : 'x') << c.name;
    EXPECT_EQ(after[40], 0) << c.name;
    EXPECT_EQ(after[114], 0) << c.name;
    EXPECT_EQ(common::decode_receiver_state(after).station_name, "RADIO EXTERIOR           ");
    EXPECT_EQ(test.files(), std::vector<std::string>{c.name});
  }
}

// TEMP.DAT as a link to another file: refused, and neither the link nor its target changes.
TEST(ChangeReceiverState, RefusesALinkAndChangesNothing) {
  TestMachine test;
  test.write_file("OTHER.DAT", std::vector<std::uint8_t>(115, 'o'));
  std::filesystem::create_symlink("OTHER.DAT", test.directory.path() / "TEMP.DAT");
  auto before = test.contents();
  std::string error;
  EXPECT_FALSE(wv::change_receiver_state(test.disk, set_station, error));
  EXPECT_NE(error.find("TEMP.DAT"), std::string::npos) << error;
  EXPECT_EQ(test.contents(), before);
  EXPECT_TRUE(std::filesystem::is_symlink(test.directory.path() / "TEMP.DAT"));
}

}  // namespace
