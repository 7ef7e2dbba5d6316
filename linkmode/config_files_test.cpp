/*
 * Checks how the kind of a set is chosen and which bytes of a stored configuration file the copy
 * may change. The files are filled with byte patterns that differ by seed, so each byte of the
 * result can be traced either to the record in use or to the file's earlier content.
 */
#include "linkmode/config_files.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::TestMachine;

// The sum wraps at 256. Two seeds differ by the same amount at every offset, so seeds 1 and 50
// never give the same byte in one place.
std::vector<std::uint8_t> pattern(std::size_t length, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 13);
  return bytes;
}

// Each per-set field is two bytes wide, hence the second comparison.
bool is_per_set_byte(std::size_t offset) {
  for (std::size_t field : common::per_set_field_offsets) {
    if (offset == field || offset == field + 1) return true;
  }
  return false;
}

TEST(TakeKindOfSetInUse, OtherNamesKeepTheValue) {
  struct Case {
    const char* record;
    std::int16_t kind;
  };
  for (const Case& c :
       {Case{"KRV ", 1}, Case{"WV  ", 2}, Case{"ABC ", 7}, Case{"", 7}, Case{"../W", 7}}) {
    TestMachine t;
    t.write_file("filename.dat",
                 std::vector<std::uint8_t>(c.record, c.record + std::strlen(c.record)));
    common::ConfigRecord record;
    // 7 is the kind of neither KRV nor WV, so finding it afterwards shows that the field was left
    // alone.
    record.set_kind = 7;
    std::string failure;
    ASSERT_TRUE(linkmode::take_kind_of_set_in_use(t.disk, record, failure)) << failure;
    EXPECT_EQ(record.set_kind, c.kind) << c.record;
  }
}

TEST(CopyToStoredSets, SharedFieldsAndKindFromTheFileName) {
  TestMachine t;
  auto in_use_bytes = pattern(common::config_record_length, 1);
  common::ConfigRecord in_use = common::decode_config(in_use_bytes);
  // 2 differs from the kinds expected for KRVCOM.DAT and ABCCOM.DAT, so a kind copied from the
  // record in use would be noticed there.
  in_use.set_kind = 2;
  struct Stored {
    const char* name;
    std::size_t length;
    std::int16_t kind;
  };
  // The lengths cover a file of exactly one record, one with 20 bytes behind it, and an empty one
  // that has to grow to 161.
  const std::vector<Stored> stored = {
      {"KRVCOM.DAT", 161, 1}, {"wvcom.dat", 181, 2}, {"ABCCOM.DAT", 161, 0}, {"XCOM.DAT", 0, 0}};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    t.write_file(stored[i].name, pattern(stored[i].length, static_cast<std::uint8_t>(50 + i)));
  }
  t.write_file("KRVSWDB.DAT", pattern(121, 9));
  t.write_file("COMX.DAT", pattern(20, 9));

  std::string failure;
  ASSERT_TRUE(linkmode::copy_to_stored_sets(t.disk, in_use, failure)) << failure;

  for (std::size_t i = 0; i < stored.size(); ++i) {
    auto before = pattern(stored[i].length, static_cast<std::uint8_t>(50 + i));
    // Bytes a short file lacks count as zero: XCOM.DAT starts empty, so its per-set fields are
    // expected to be 0 in the grown file.
    before.resize(std::max<std::size_t>(stored[i].length, 161), 0);
    auto after = t.read_file(stored[i].name);
    ASSERT_EQ(after.size(), before.size()) << stored[i].name;
    for (std::size_t offset = 0; offset < after.size(); ++offset) {
      std::uint8_t expected =
          offset >= 161 || is_per_set_byte(offset) ? before[offset] : in_use_bytes[offset];
      // set_kind lies at 122 and 123, low byte first, and follows neither rule above: kind 2 gives
      // the bytes 2 and 0.
      if (offset == 122) expected = static_cast<std::uint8_t>(stored[i].kind);
      if (offset == 123) expected = 0;
      EXPECT_EQ(after[offset], expected) << stored[i].name << " byte " << offset;
    }
  }
  EXPECT_EQ(t.read_file("KRVSWDB.DAT"), pattern(121, 9));
  EXPECT_EQ(t.read_file("COMX.DAT"), pattern(20, 9));
  // The copy reads the settings from the record passed in and must not create COM.DAT.
  EXPECT_FALSE(t.has_file("COM.DAT"));
}

TEST(CopyToStoredSets, AFileThatCannotBeOpenedEndsTheCopyWithItsName) {
  TestMachine t;
  std::filesystem::create_directory(t.directory.path() / "KRVCOM.DAT");
  std::string failure;
  EXPECT_FALSE(linkmode::copy_to_stored_sets(t.disk, common::ConfigRecord{}, failure));
  EXPECT_EQ(failure, "cannot open KRVCOM.DAT (KRVCOM.DAT: Is a directory)");
}

}  // namespace
