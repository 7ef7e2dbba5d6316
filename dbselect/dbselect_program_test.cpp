// The selector run from its first screen to the start of WV, with the directory's files
// checked after each case.
#include "dbselect/dbselect_program.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "common/config_record.hpp"
#include "common/data_directory.hpp"
#include "common/data_set.hpp"
#include "tests/support/forked_check.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::bytes_of;
using testing_support::row_colours;
using testing_support::screen_row;
using testing_support::TestMachine;
using Files = std::map<std::string, std::vector<std::uint8_t>>;
using Names = std::vector<std::string>;

std::vector<std::uint8_t> config_bytes(std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(common::config_record_length);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// A set of four files with contents that name their set; its COM file is a full record.
void make_set(TestMachine& t, const std::string& prefix, std::uint8_t config_seed) {
  t.write_file(prefix + "SWDB.DAT", bytes_of(prefix + " broadcasts"));
  t.write_file(prefix + "FLAG.DAT", bytes_of(prefix + " flags"));
  t.write_file(prefix + "INDX.DAT", bytes_of(prefix + " index"));
  t.write_file(prefix + "COM.DAT", config_bytes(config_seed));
}

// The files after the stored WV set has been brought into use and KRV stored.
void expect_wv_swapped_in(const TestMachine& t) {
  Files files = t.contents();
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FILENAME.DAT", "FLAG.DAT", "INDX.DAT", "KRVCOM.DAT",
                              "KRVFLAG.DAT", "KRVINDX.DAT", "KRVSWDB.DAT", "SWDB.DAT"}));
  EXPECT_EQ(files["SWDB.DAT"], bytes_of("WV broadcasts"));
  EXPECT_EQ(files["COM.DAT"], config_bytes(2));
  EXPECT_EQ(files["KRVSWDB.DAT"], bytes_of(" broadcasts"));
  EXPECT_EQ(files["KRVCOM.DAT"], config_bytes(1));
  EXPECT_EQ(files["FILENAME.DAT"], bytes_of("WV  "));
}

// KRV in use, WV stored.
struct Selector {
  explicit Selector(std::string_view keys = "") : t(keys) {
    make_set(t, "", 1);
    make_set(t, "WV", 2);
    t.write_file("FILENAME.DAT", bytes_of("KRV "));
  }
  void keys(std::string_view script) { t.console.add_keys(platform::parse_key_script(script)); }
  std::string run() { return t.run(dbselect::run_dbselect); }
  std::string row(int number) const { return screen_row(t.console, number); }

  TestMachine t;
};

struct SelectorTest : ::testing::Test, Selector {};

TEST_F(SelectorTest, ListShowsStoredSetsButNotTheSetInUse) {
  make_set(t, "ABC", 3);
  Files before = t.contents();
  EXPECT_EQ(run(), "out of keys");
  EXPECT_EQ(row(13).substr(29, 16), "File in Use: KRV");
  EXPECT_EQ(row(15).substr(0, 22), "ABC" + std::string(16, ' ') + "WV ");
  EXPECT_EQ(row(15).find("KRV"), std::string::npos);
  EXPECT_EQ(row(9).substr(0, 21), "Enter File Name:     ");
  EXPECT_EQ(row_colours(t.console, 9),
            "77777777777777777777777777777777777777777777777777777777777777777777777777777777\n"
            "11111111111111110000111111111111111111111111111111111111111111111111111111111111");
  EXPECT_EQ(t.console.cursor_row(), 9);
  EXPECT_EQ(t.console.cursor_column(), 17);
  EXPECT_TRUE(t.console.cursor_visible());
  EXPECT_EQ(t.contents(), before);
}

TEST_F(SelectorTest, ChoosingTheSetInUseChangesNoFile) {
  Files before = t.contents();
  keys("krv{Enter}");
  EXPECT_EQ(run(), "started WV");
  EXPECT_EQ(row(9).substr(0, 23), "File is already in use!");
  EXPECT_EQ(t.console.beep_count(), 1);
  EXPECT_EQ(t.console.clock_seconds(), 1);
  EXPECT_EQ(t.contents(), before);
}

TEST_F(SelectorTest, ChoosingAStoredSetSwapsAndStartsWV) {
  keys("WV{Enter}");
  EXPECT_EQ(run(), "started WV");
  expect_wv_swapped_in(t);
}

TEST_F(SelectorTest, FifthCharacterCannotBeTyped) {
  Files before = t.contents();
  keys("ABCDE");
  EXPECT_EQ(run(), "out of keys");
  // The fourth character ended the entry with the bell; the fifth answered the question.
  EXPECT_EQ(t.console.beep_count(), 1);
  EXPECT_EQ(t.console.events()[4], "beep");
  EXPECT_EQ(t.console.events()[5], "key E");
  EXPECT_EQ(t.contents(), before);
}

TEST_F(SelectorTest, BackspaceAtTheLeftEndBeeps) {
  keys("X{BS}{BS}W");
  EXPECT_EQ(run(), "out of keys");
  EXPECT_EQ(t.console.beep_count(), 1);
  EXPECT_EQ(row(9).substr(16, 4), "W   ");

  Selector typed_on("X{BS}{BS}WV{Enter}");
  EXPECT_EQ(typed_on.run(), "started WV");
  EXPECT_EQ(typed_on.t.read_file("FILENAME.DAT"), bytes_of("WV  "));
  EXPECT_TRUE(typed_on.t.has_file("KRVCOM.DAT"));
}

TEST_F(SelectorTest, AnsweringNoToTheNewSetQuestionShowsTheSameScreen) {
  Files before = t.contents();
  ASSERT_EQ(run(), "out of keys");
  std::vector<std::string> first_screen;
  for (int r = 1; r <= 25; ++r) first_screen.push_back(row(r) + row_colours(t.console, r));

  Selector asked("ABC{Enter}");
  EXPECT_EQ(asked.run(), "out of keys");
  EXPECT_EQ(asked.row(9).substr(0, 26), "Is ABC a new file? (Y/n): ");

  Selector declined("ABC{Enter}n");
  EXPECT_EQ(declined.run(), "out of keys");
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(declined.row(r) + row_colours(declined.t.console, r), first_screen[r - 1]) << r;
  }
  EXPECT_EQ(declined.t.contents(), before);
}

TEST_F(SelectorTest, NewSetWhileKRVIsInUse) {
  Files before = t.contents();
  keys("ABC{Enter}y");
  EXPECT_EQ(run(), "out of keys");
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FILENAME.DAT", "FLAG.DAT", "INDX.DAT", "KRVCOM.DAT",
                              "KRVFLAG.DAT", "KRVINDX.DAT", "KRVSWDB.DAT", "SWDB.DAT", "WVCOM.DAT",
                              "WVFLAG.DAT", "WVINDX.DAT", "WVSWDB.DAT"}));
  Files files = t.contents();
  EXPECT_EQ(files["KRVSWDB.DAT"], before["SWDB.DAT"]);
  EXPECT_EQ(files["KRVFLAG.DAT"], before["FLAG.DAT"]);
  EXPECT_EQ(files["KRVINDX.DAT"], before["INDX.DAT"]);
  EXPECT_EQ(files["KRVCOM.DAT"], before["COM.DAT"]);
  for (const char* name : {"WVSWDB.DAT", "WVFLAG.DAT", "WVINDX.DAT", "WVCOM.DAT"}) {
    EXPECT_EQ(files[name], before[name]) << name;
  }
  EXPECT_TRUE(files["SWDB.DAT"].empty());
  EXPECT_TRUE(files["FLAG.DAT"].empty());
  EXPECT_TRUE(files["INDX.DAT"].empty());
  std::vector<std::uint8_t> copy = config_bytes(1);
  copy.resize(common::config_copy_length, 0);
  EXPECT_EQ(files["COM.DAT"], copy);
  EXPECT_EQ(files["FILENAME.DAT"], bytes_of("ABC "));
  // The screen again, with the new set in use and KRV among the stored ones.
  EXPECT_EQ(row(13).substr(29, 16), "File in Use: ABC");
  EXPECT_EQ(row(15).substr(0, 21), "KRV" + std::string(16, ' ') + "WV");
  EXPECT_EQ(row(9).substr(0, 16), "Enter File Name:");

  // The next run, with ABC in use: Esc leaves every file as it is.
  keys("{Esc}");
  EXPECT_EQ(run(), "started WV");
  EXPECT_EQ(t.contents(), files);
}

TEST_F(SelectorTest, NewSetThenBackToKRV) {
  keys("ABC{Enter}yKRV{Enter}");
  EXPECT_EQ(run(), "started WV");
  Files files = t.contents();
  EXPECT_EQ(files["SWDB.DAT"], bytes_of(" broadcasts"));
  EXPECT_EQ(files["COM.DAT"], config_bytes(1));
  EXPECT_EQ(files["FILENAME.DAT"], bytes_of("KRV "));
  EXPECT_TRUE(files["ABCSWDB.DAT"].empty());
  EXPECT_EQ(files["ABCCOM.DAT"].size(), 181u);
  EXPECT_FALSE(t.has_file("KRVCOM.DAT"));
}

TEST_F(SelectorTest, EscapeOrEnterWithTheSetInUseNamedChangesNoFile) {
  for (const char* key : {"{Esc}", "{Enter}"}) {
    Selector other(key);
    Files before = other.t.contents();
    EXPECT_EQ(other.run(), "started WV") << key;
    EXPECT_EQ(other.t.contents(), before) << key;
  }
}

TEST_F(SelectorTest, BlankNameFileStoresTheSetInUseUnderTemp) {
  t.write_file("FILENAME.DAT", {});
  keys("WV{Enter}");
  EXPECT_EQ(run(), "started WV");
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FILENAME.DAT", "FLAG.DAT", "INDX.DAT", "SWDB.DAT",
                              "TEMPCOM.DAT", "TEMPFLAG.DAT", "TEMPINDX.DAT", "TEMPSWDB.DAT"}));
  EXPECT_EQ(t.read_file("TEMPCOM.DAT"), config_bytes(1));
  EXPECT_EQ(t.read_file("COM.DAT"), config_bytes(2));
  EXPECT_EQ(t.read_file("FILENAME.DAT"), bytes_of("WV  "));
}

// A blank current name with Esc or Enter, and a name of blanks only, change nothing: the
// set in use is not stored away leaving no set in use.
TEST_F(SelectorTest, EmptyChosenNameChangesNoFile) {
  struct Case {
    std::vector<std::uint8_t> name_record;
    const char* keys;
  };
  for (const Case& c :
       {Case{{}, "{Esc}"}, Case{bytes_of("    "), "{Enter}"}, Case{bytes_of("KRV "), " {Enter}"},
        Case{bytes_of("KRV "), "  {BS}{Enter}"}}) {
    Selector other(c.keys);
    other.t.write_file("FILENAME.DAT", c.name_record);
    Files before = other.t.contents();
    EXPECT_EQ(other.run(), "started WV") << c.keys;
    EXPECT_EQ(other.t.contents(), before) << c.keys;
  }
}

// Typed names that are no DOS names: the question is asked, Y makes nothing, and the
// screen comes back with every file as it was.
TEST_F(SelectorTest, TypedNameThatIsNoSetNameTouchesNoFile) {
  for (const char* typed :
       {"A.B{Enter}", "SUB/", "../{Enter}", "K{Esc}{Enter}", "A B{Enter}", "{Up}{Enter}"}) {
    Selector other(typed);
    std::filesystem::create_directory(other.t.directory.path() / "SUB");
    Files before = other.t.contents();
    other.keys("y");
    EXPECT_EQ(other.run(), "out of keys") << typed;
    EXPECT_EQ(other.t.contents(), before) << typed;
    EXPECT_TRUE(std::filesystem::is_empty(other.t.directory.path() / "SUB")) << typed;
    EXPECT_EQ(other.row(9).substr(0, 16), "Enter File Name:") << typed;
  }
}

TEST_F(SelectorTest, NameFileThatHoldsNoSetNameCountsAsBlank) {
  std::filesystem::create_directory(t.directory.path() / "SUB");
  t.write_file("FILENAME.DAT", bytes_of("SUB/"));
  keys("WV{Enter}");
  EXPECT_EQ(run(), "started WV");
  EXPECT_EQ(row(13).substr(29, 14), "File in Use:  ");
  EXPECT_TRUE(std::filesystem::is_empty(t.directory.path() / "SUB"));
  EXPECT_EQ(t.read_file("TEMPSWDB.DAT"), bytes_of(" broadcasts"));
  EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("WV broadcasts"));
}

// A FILENAME.DAT that cannot be read is no blank name: no set is stored under TEMP, and
// the command row says why, with a beep.
TEST_F(SelectorTest, UnreadableNameFileStoresNothingUnderTemp) {
  std::filesystem::remove(t.directory.path() / "FILENAME.DAT");
  std::filesystem::create_directory(t.directory.path() / "FILENAME.DAT");
  Files before = t.contents();
  keys("WV{Enter}");
  EXPECT_EQ(run(), "started WV");
  EXPECT_EQ(t.contents(), before);
  ASSERT_FALSE(t.console.messages().empty());
  EXPECT_EQ(t.console.messages().front().rfind("FILENAME.DAT cannot be read (", 0), 0u)
      << t.console.messages().front();
  EXPECT_EQ(t.console.beep_count(), 1);
}

// Files that may only be read, checked in a child as user 65534 (root writes them anyway).
// Read-only files of either set are moved like any other: the swap renames them, and
// every content arrives under its own set's name.
TEST_F(SelectorTest, ReadOnlySetFilesAreSwappedWithTheirContents) {
  for (const char* name : {"WVSWDB.DAT", "WVCOM.DAT", "WVINDX.DAT", "WVFLAG.DAT", "COM.DAT"}) {
    testing_support::make_read_only(t.directory.path() / name);
  }
  keys("WV{Enter}");
  testing_support::ChildResult result =
      testing_support::run_in_child(testing_support::Privilege::dropped, t.directory.path(),
                                    [this] { EXPECT_EQ(run(), "started WV"); });
  if (result.skipped) GTEST_SKIP() << result.reason;
  ASSERT_TRUE(result.passed) << result.reason;
  expect_wv_swapped_in(t);
}

// A FILENAME.DAT that may only be read cannot take the chosen name, so no set is moved:
// the set in use keeps its files and its name, the stored one its own.
TEST_F(SelectorTest, ReadOnlyNameFileMovesNoSet) {
  testing_support::make_read_only(t.directory.path() / "FILENAME.DAT");
  Files before = t.contents();
  keys("WV{Enter}");
  testing_support::ChildResult result = testing_support::run_in_child(
      testing_support::Privilege::dropped, t.directory.path(), [this] {
        EXPECT_EQ(run(), "started WV");
        EXPECT_EQ(row(13).substr(29, 16), "File in Use: KRV");
      });
  if (result.skipped) GTEST_SKIP() << result.reason;
  EXPECT_TRUE(result.passed) << result.reason;
  EXPECT_EQ(t.contents(), before);
}

// Entries whose names are no DOS names, shaped like the files of stored sets.
const char* const foreign_set_files[] = {
    "LONG NAMECOM.DAT",
    "TOOLONGNAMECOM.DAT",
    "\xC3\xA9TCOM.DAT",
    " ZZCOM.DAT",
    "ZZCOM.DAT ",
    "QQ SWDB.DAT",
    "WV COM.DAT",
    "KRV\tCOM.DAT",
    ("AB\xC9"  // the hex escape ends before the C of COM
     "COM.DAT"),
    "X.YCOM.DAT",
};

// They are not listed, and a swap leaves every one of them as it was.
TEST_F(SelectorTest, ForeignNamesAreNotListedNorTouched) {
  for (const char* name : foreign_set_files) {
    t.write_file(name, bytes_of(std::string("foreign ") + name));
  }
  Files before = t.contents();
  keys("WV{Enter}");
  EXPECT_EQ(run(), "started WV");
  EXPECT_EQ(row(15).substr(0, 22), "WV" + std::string(20, ' '));
  for (int number = 14; number <= 25; ++number) {
    for (const char* part : {"LONG", "ZZ", "QQ", "WV C", "X.Y", "KRV", "AB", "#"}) {
      EXPECT_EQ(row(number).find(part), std::string::npos) << number << ": " << row(number);
    }
  }
  Files after = t.contents();
  for (const char* name : foreign_set_files) EXPECT_EQ(after[name], before[name]) << name;
  EXPECT_EQ(after["SWDB.DAT"], bytes_of("WV broadcasts"));
  EXPECT_EQ(after["KRVSWDB.DAT"], bytes_of(" broadcasts"));
  EXPECT_EQ(after.size(), before.size());
}

// A new set is made only where none of its four files exists: a stray file is named,
// nothing is made and the screen comes back. The stray file used to come into use as the
// new set's "empty" database.
TEST_F(SelectorTest, StrayFileOfANewSetIsNamedAndNothingIsMade) {
  t.write_file("abcswdb.dat", bytes_of("stray records"));
  Files before = t.contents();
  keys("ABC{Enter}y");
  EXPECT_EQ(run(), "out of keys");
  EXPECT_EQ(t.contents(), before);
  EXPECT_EQ(t.console.messages(), Names{"ABCSWDB.DAT is in the way; no new set made"});
  EXPECT_EQ(t.console.beep_count(), 1);
  EXPECT_EQ(row(13).substr(29, 16), "File in Use: KRV");
}

// While another program holds the data directory, row 9 names it and the selector waits,
// trying again every second; Esc leaves with no file changed and WV starts.
TEST_F(SelectorTest, SecondWriterNamesTheHolderAndEscLeavesNothingChanged) {
  platform::DirectoryLock holder(t.directory.path());
  ASSERT_EQ(holder.try_take(), platform::LockAttempt::taken);
  Files before = t.contents();
  keys("{idle}{idle}{Esc}");
  EXPECT_EQ(run(), "started WV");
  EXPECT_EQ(t.contents(), before);
  std::string waiting = common::waiting_for_lock_text(holder.holder());
  EXPECT_NE(waiting.find("(PID " + std::to_string(::getpid()) + ")"), std::string::npos);
  EXPECT_EQ(row(9), waiting + std::string(80 - waiting.size(), ' '));
  EXPECT_EQ(t.console.messages(), (Names{waiting, waiting}));
}

// A swap that a crash stopped half way is finished before the screen shows the sets.
TEST_F(SelectorTest, InterruptedSwapIsFinishedFirst) {
  t.write_file("SET-SWAP.intent",
               bytes_of("set swap 1\nbefore KRV\nafter WV\n"
                        "rename SWDB.DAT KRVSWDB.DAT\nrename FLAG.DAT KRVFLAG.DAT\n"
                        "rename INDX.DAT KRVINDX.DAT\nrename COM.DAT KRVCOM.DAT\n"
                        "rename WVSWDB.DAT SWDB.DAT\nrename WVFLAG.DAT FLAG.DAT\n"
                        "rename WVINDX.DAT INDX.DAT\nrename WVCOM.DAT COM.DAT\nend\n"));
  std::filesystem::rename(t.directory.path() / "SWDB.DAT", t.directory.path() / "KRVSWDB.DAT");
  keys("{Esc}");
  EXPECT_EQ(run(), "started WV");
  expect_wv_swapped_in(t);
}

// A FIFO or a directory under the name of the intent record neither blocks the start nor
// passes for no record: the selector names it on row 9 and leaves every file as it was.
TEST_F(SelectorTest, IntentRecordThatIsNoRegularFileIsNamed) {
  for (bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "directory");
    Selector other("WV{Enter}");
    std::filesystem::path record = other.t.directory.path() / "SET-SWAP.intent";
    if (fifo) {
      ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directory(record);
    }
    Files before = other.t.contents();
    other.run();
    EXPECT_EQ(other.t.contents(), before);
    ASSERT_FALSE(other.t.console.messages().empty());
    // The row holds 80 characters of it, the name among them.
    std::string reason =
        "SET-SWAP.intent is " + std::string(fifo ? "a FIFO" : "a directory") + ", not a regular file";
    std::string shown = common::swap_stuck_text(reason).substr(0, 80);
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(other.t.console.messages().front(), shown);
  }
}

}  // namespace
