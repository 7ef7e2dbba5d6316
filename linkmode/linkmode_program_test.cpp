// linkmode from its screen to its end, with the directory's files checked after each case.
#include "linkmode/linkmode_program.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/config_record.hpp"
#include "common/data_directory.hpp"
#include "common/fixed_text.hpp"
#include "tests/support/forked_check.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::bytes_of;
using testing_support::row_colours;
using testing_support::screen_row;
using testing_support::TestMachine;
using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

Bytes random_bytes(std::size_t length, unsigned seed) {
  std::mt19937 generator(seed);
  Bytes bytes(length);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(generator());
  return bytes;
}

// A configuration that Enter can keep: mode 5, delay 3, signals "DTR".
Bytes keepable_config(unsigned seed) {
  Bytes bytes = random_bytes(common::config_record_length, seed);
  common::write_int16(bytes, common::config_offset::alt_mode, 5);
  common::write_int16(bytes, common::config_offset::time_delay, 3);
  common::write_text(bytes, common::config_offset::ctrl_signals, 20, "DTR");
  return bytes;
}

bool is_owned_byte(std::size_t offset) {
  return (offset >= common::config_offset::set_kind &&
          offset < common::config_offset::time_delay + 2) ||
         offset >= common::config_offset::ctrl_signals;
}

bool is_per_set_byte(std::size_t offset) {
  for (std::size_t field : common::per_set_field_offsets) {
    if (offset == field || offset == field + 1) return true;
  }
  return false;
}

// Every stored configuration file holds the shared bytes of COM.DAT, its own per-set
// bytes, the kind of its name, and its bytes beyond the record unchanged.
void expect_stored_copy(const TestMachine& t, const std::string& name, const Bytes& before,
                        std::int16_t kind) {
  Bytes com = t.read_file("COM.DAT");
  Bytes after = t.read_file(name);
  ASSERT_EQ(after.size(), std::max<std::size_t>(before.size(), 161)) << name;
  for (std::size_t offset = 0; offset < after.size(); ++offset) {
    std::uint8_t expected = offset >= 161 || is_per_set_byte(offset) ? before[offset] : com[offset];
    if (offset == common::config_offset::set_kind) expected = static_cast<std::uint8_t>(kind);
    if (offset == common::config_offset::set_kind + 1) expected = 0;
    EXPECT_EQ(after[offset], expected) << name << " byte " << offset;
  }
}

TEST(Linkmode, ScreenAndEndWithoutStartingWV) {
  TestMachine t("{Enter}{Enter}{Enter}");
  t.write_file("COM.DAT", keepable_config(1));
  EXPECT_EQ(t.run(linkmode::run_linkmode), "returned");
  EXPECT_EQ(screen_row(t.console, 2).substr(31, 12), "WAVELYN PLUS");
  EXPECT_EQ(screen_row(t.console, 3).substr(24, 26), "ALTERNATIVE TERMINAL MODES");
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(row_colours(t.console, row), std::string(80, '7') + "\n" + std::string(80, '1'))
        << row;
  }
  EXPECT_EQ(screen_row(t.console, 9), std::string(80, ' '));
  EXPECT_EQ(t.programs.started_program(), "");
  EXPECT_EQ(t.console.beep_count(), 0);
}

TEST(Linkmode, EnterThreeTimesKeepsTheFieldsButSetsKindAndCopies) {
  TestMachine t("{Enter}{Enter}{Enter}");
  Bytes com = keepable_config(1);
  Bytes krv = random_bytes(161, 2), other = random_bytes(181, 3);
  t.write_file("COM.DAT", com);
  t.write_file("FILENAME.DAT", bytes_of("WV  "));
  t.write_file("KRVCOM.DAT", krv);
  t.write_file("ABCCOM.DAT", other);
  t.write_file("SWDB.DAT", bytes_of("broadcasts"));
  EXPECT_EQ(t.run(linkmode::run_linkmode), "returned");

  Bytes expected = com;
  common::write_int16(expected, common::config_offset::set_kind, 2);
  EXPECT_EQ(t.read_file("COM.DAT"), expected);
  expect_stored_copy(t, "KRVCOM.DAT", krv, 1);
  expect_stored_copy(t, "ABCCOM.DAT", other, 0);
  EXPECT_EQ(t.files(), (Names{"ABCCOM.DAT", "COM.DAT", "FILENAME.DAT", "KRVCOM.DAT", "SWDB.DAT"}));
  EXPECT_EQ(t.read_file("FILENAME.DAT"), bytes_of("WV  "));
  EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("broadcasts"));
}

TEST(Linkmode, NewSettingsChangeOnlyTheOwnedBytes) {
  TestMachine t("7{Enter}4{Enter}RTS{Enter}");
  Bytes com = random_bytes(161, 4), wv = random_bytes(161, 5);
  t.write_file("COM.DAT", com);
  t.write_file("FILENAME.DAT", bytes_of("KRV "));
  t.write_file("WVCOM.DAT", wv);
  EXPECT_EQ(t.run(linkmode::run_linkmode), "returned");

  Bytes after = t.read_file("COM.DAT");
  ASSERT_EQ(after.size(), 161u);
  for (std::size_t offset = 0; offset < after.size(); ++offset) {
    if (!is_owned_byte(offset)) {
      EXPECT_EQ(after[offset], com[offset]) << "byte " << offset;
    }
  }
  common::ConfigRecord record = common::decode_config(after);
  EXPECT_EQ(record.set_kind, 1);
  EXPECT_EQ(record.alt_mode, 7);
  EXPECT_EQ(record.time_delay, 4);
  EXPECT_EQ(record.ctrl_signals, "RTS" + std::string(17, ' '));
  expect_stored_copy(t, "WVCOM.DAT", wv, 2);
}

// A COM.DAT that dbselect made for a new set is 181 bytes long: only its first 161 are
// the record, and the 20 behind it stay as they are.
TEST(Linkmode, ConfigurationOf181BytesKeepsItsLast20Bytes) {
  TestMachine t("8{Enter}{Enter}{Enter}");
  Bytes com = keepable_config(9);
  Bytes tail = random_bytes(common::config_copy_length - common::config_record_length, 10);
  com.insert(com.end(), tail.begin(), tail.end());
  t.write_file("COM.DAT", com);
  t.write_file("FILENAME.DAT", bytes_of("WV  "));
  EXPECT_EQ(t.run(linkmode::run_linkmode), "returned");

  Bytes expected = com;
  common::write_int16(expected, common::config_offset::set_kind, 2);
  common::write_int16(expected, common::config_offset::alt_mode, 8);
  EXPECT_EQ(t.read_file("COM.DAT"), expected);
}

TEST(Linkmode, SetInUseOfNoKindKeepsItsKind) {
  TestMachine t("{Enter}{Enter}{Enter}");
  Bytes com = keepable_config(6);
  common::write_int16(com, common::config_offset::set_kind, 1);
  t.write_file("COM.DAT", com);
  t.write_file("FILENAME.DAT", bytes_of("ABC "));
  EXPECT_EQ(t.run(linkmode::run_linkmode), "returned");
  EXPECT_EQ(t.read_file("COM.DAT"), com);
}

TEST(Linkmode, MissingFilesAreCreatedEmpty) {
  TestMachine t("{Enter}{Enter}{Enter}");
  EXPECT_EQ(t.run(linkmode::run_linkmode), "returned");
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FILENAME.DAT"}));
  EXPECT_EQ(t.read_file("COM.DAT"), Bytes(161, 0));
  EXPECT_TRUE(t.read_file("FILENAME.DAT").empty());
}

TEST(Linkmode, StoredOutOfRangeValuesCannotBeKept) {
  TestMachine t("{Enter}9{Enter}{Enter}{Enter}6{Enter}{Enter}");
  Bytes com = keepable_config(7);
  common::write_int16(com, common::config_offset::alt_mode, 25);
  common::write_int16(com, common::config_offset::time_delay, 12);
  t.write_file("COM.DAT", com);
  EXPECT_EQ(t.run(linkmode::run_linkmode), "returned");
  common::ConfigRecord record = common::decode_config(t.read_file("COM.DAT"));
  EXPECT_EQ(record.alt_mode, 9);
  EXPECT_EQ(record.time_delay, 6);
  EXPECT_EQ(t.console.beep_count(), 3);  // 25 once, 12 twice
}

// A failing file operation ends the program with the platform's reason and a non-zero
// status; what comes after it is not done.
TEST(Linkmode, FailingFileOperationEndsWithItsReason) {
  struct Case {
    const char* directory;
    const char* message;
    bool com_written;
  };
  for (const Case& c :
       {Case{"COM.DAT", "cannot open COM.DAT (COM.DAT: Is a directory)", false},
        Case{"FILENAME.DAT", "cannot read FILENAME.DAT (FILENAME.DAT: Is a directory)", false},
        Case{"WVCOM.DAT", "cannot open WVCOM.DAT (WVCOM.DAT: Is a directory)", true}}) {
    TestMachine t("5{Enter}{Enter}{Enter}");
    Bytes com = keepable_config(8);
    if (std::string(c.directory) != "COM.DAT") t.write_file("COM.DAT", com);
    if (std::string(c.directory) != "FILENAME.DAT") t.write_file("FILENAME.DAT", bytes_of("KRV "));
    std::filesystem::create_directory(t.directory.path() / c.directory);
    EXPECT_NE(linkmode::run_linkmode(t.machine), 0) << c.directory;
    EXPECT_EQ(t.programs.failure(), c.message) << c.directory;
    if (std::string(c.directory) == "COM.DAT") {
      EXPECT_EQ(t.read_file("FILENAME.DAT"), bytes_of("KRV "));
      EXPECT_EQ(t.console.events(), std::vector<std::string>{"failed " + std::string(c.message)});
    } else {
      EXPECT_EQ(t.read_file("COM.DAT") != com, c.com_written) << c.directory;
    }
  }
}

// A run that ends between COM.DAT and the stored copies (here a copy that cannot be opened;
// a kill alike) leaves its record: every start says so, until linkmode runs again and
// copies the settings to every set.
TEST(Linkmode, InterruptedCopyIsToldUntilLinkmodeRunsAgain) {
  TestMachine t("5{Enter}{Enter}{Enter}");
  t.write_file("COM.DAT", keepable_config(8));
  t.write_file("FILENAME.DAT", bytes_of("WV  "));
  t.write_file("ABCCOM.DAT", random_bytes(161, 4));
  std::filesystem::create_directory(t.directory.path() / "KRVCOM.DAT");
  EXPECT_NE(linkmode::run_linkmode(t.machine), 0);
  EXPECT_TRUE(t.has_file(std::string(common::settings_copy_file)));

  TestMachine next;
  for (const auto& [name, bytes] : t.contents()) {
    if (!std::filesystem::is_directory(t.directory.path() / name)) next.write_file(name, bytes);
  }
  ASSERT_TRUE(common::take_data_directory(next.machine));
  EXPECT_EQ(next.console.messages(),
            std::vector<std::string>{std::string(common::settings_not_copied_text)});
  EXPECT_EQ(next.console.beep_count(), 1);
  next.disk.lock().release();

  Bytes krv = random_bytes(161, 5);
  next.write_file("KRVCOM.DAT", krv);
  next.console.add_keys(platform::parse_key_script("{Enter}{Enter}{Enter}"));
  EXPECT_EQ(next.run(linkmode::run_linkmode), "returned");
  EXPECT_FALSE(next.has_file(std::string(common::settings_copy_file)));
  expect_stored_copy(next, "KRVCOM.DAT", krv, 1);
}

// A COM.DAT that may only be read (checked in a child as user 65534, since root writes it
// anyway): the settings are read and edited, the write fails, and linkmode ends with the
// platform's reason and a non-zero status, no file changed.
TEST(Linkmode, ReadOnlyConfigurationEndsWithTheReasonAndChangesNoFile) {
  TestMachine t("5{Enter}{Enter}{Enter}");
  t.write_file("COM.DAT", keepable_config(9));
  t.write_file("FILENAME.DAT", bytes_of("KRV "));
  t.write_file("WVCOM.DAT", keepable_config(10));
  testing_support::make_read_only(t.directory.path() / "COM.DAT");
  std::map<std::string, Bytes> before = t.contents();
  testing_support::ChildResult result =
      testing_support::run_in_child(testing_support::Privilege::dropped, t.directory.path(), [&t] {
        EXPECT_NE(linkmode::run_linkmode(t.machine), 0);
        EXPECT_EQ(t.programs.failure(), "cannot write COM.DAT (write: Permission denied)");
        EXPECT_EQ(screen_row(t.console, 2).substr(31, 12), "WAVELYN PLUS");
      });
  if (result.skipped) GTEST_SKIP() << result.reason;
  EXPECT_TRUE(result.passed) << result.reason;
  std::map<std::string, Bytes> after = t.contents();
  EXPECT_EQ(after, before);
}

// Entries whose names are no DOS names but contain "COM.DAT" get no copy of the settings;
// the stored set beside them does.
TEST(Linkmode, CopyNeverTouchesForeignNames) {
  const char* const foreign[] = {"LONG NAMECOM.DAT",
                                 "TOOLONGNAMECOM.DAT",
                                 "\xC3\xA9TCOM.DAT",
                                 " KRVCOM.DAT",
                                 "KRVCOM.DAT ",
                                 "KRV\tCOM.DAT",
                                 ("AB\xC9"  // the hex escape ends before the C of COM
                                  "COM.DAT"),
                                 "X.YCOM.DAT",
                                 "KRVCOM.DATA"};
  TestMachine t("{Enter}{Enter}{Enter}");
  Bytes com = keepable_config(11);
  Bytes krv = random_bytes(161, 12);
  t.write_file("COM.DAT", com);
  t.write_file("FILENAME.DAT", bytes_of("WV  "));
  t.write_file("KRVCOM.DAT", krv);
  for (const char* name : foreign) t.write_file(name, random_bytes(181, 13));
  EXPECT_EQ(t.run(linkmode::run_linkmode), "returned");
  expect_stored_copy(t, "KRVCOM.DAT", krv, 1);
  for (const char* name : foreign) EXPECT_EQ(t.read_file(name), random_bytes(181, 13)) << name;
  EXPECT_EQ(t.files().size(), std::size(foreign) + 3);
}

// Another program holds the data directory and the user leaves: linkmode ends with the
// reason and no file changes.
TEST(Linkmode, SecondWriterLeavesWithoutChangingAnyFile) {
  TestMachine t("{Esc}");
  t.write_file("COM.DAT", std::vector<std::uint8_t>(161, 0));
  t.write_file("KRVCOM.DAT", std::vector<std::uint8_t>(161, 0));
  platform::DirectoryLock holder(t.directory.path());
  ASSERT_EQ(holder.try_take(), platform::LockAttempt::taken);
  auto before = t.contents();
  EXPECT_EQ(t.run(linkmode::run_linkmode), "failed: left without changing any file");
  EXPECT_EQ(t.contents(), before);
}

}  // namespace
