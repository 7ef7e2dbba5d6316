// The program flow of dbimport on the virtual machine: the two questions on row 9, both
// imports, the swap of data sets for WV_UPD.DBF, and the start of WV.
#include "dbimport/dbimport_program.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "dbimport/test_fixtures.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/forked_check.hpp"

namespace {

using dbimport_test::bytes_of;
using dbimport_test::config_bytes;
using dbimport_test::read_database;
using dbimport_test::schedule;
using testing_support::TestMachine;
using Lines = std::vector<std::string>;
using Files = std::map<std::string, std::vector<std::uint8_t>>;

const std::string blank_row(80, ' ');

std::string padded(std::string_view text) { return common::fixed_text(text, 80); }

// WV's screen as dbimport finds it: every row written, in colours of its own.
void draw_wv_screen(TestMachine& t) {
  t.console.color(platform::Colour::yellow, platform::Colour::black);
  for (int row = 1; row <= 25; ++row) {
    t.console.locate(row, 1);
    t.console.print(std::string(80, static_cast<char>('A' + row - 1)));
  }
}

void expect_only_row_9_changed(const TestMachine& t) {
  for (int row = 1; row <= 25; ++row) {
    if (row == 9) continue;
    EXPECT_EQ(t.console.row_text(row), std::string(80, static_cast<char>('A' + row - 1))) << row;
    EXPECT_EQ(testing_support::row_colours(t.console, row),
              std::string(80, 'E') + "\n" + std::string(80, '0'))
        << row;
  }
}

void expect_command_prompt(const TestMachine& t) {
  EXPECT_EQ(t.console.row_text(9), padded("Enter Command:"));
  EXPECT_EQ(testing_support::row_colours(t.console, 9),
            std::string(80, '7') + "\n" + std::string(80, '1'));
  EXPECT_TRUE(t.console.cursor_visible());
}

// A KRV data set in use, the stored configuration of the WV set and both update files.
void make_krv_station(TestMachine& t) {
  t.write_file("COM.DAT", config_bytes(1));
  t.write_file("SWDB.DAT", bytes_of(std::string(121, 'k')));
  t.write_file("FLAG.DAT", bytes_of("kf"));
  t.write_file("INDX.DAT", bytes_of("ki"));
  t.write_file("FILENAME.DAT", bytes_of("KRV "));
  t.write_file("WVCOM.DAT", config_bytes(2, "WVTUNE2<F0="));
  dbimport_test::write_sw_update(
      t, {dbimport_test::sw_row({{"START", "1000"}, {"STOP", "1130"}, {"FREQ1", "09650"}})});
  dbimport_test::write_wv_update(
      t, {dbimport_test::wv_row({{"TIME", "1830"}, {"DAY", "MONDAY"}, {"FREQUENCY", "6.020"}})});
}

TEST(DbimportProgram, SetKindDecidesWhetherTheImportIsOffered) {
  struct Case {
    std::int16_t set_kind;
    std::string result;
    std::string row_9;
    Lines events;
  } cases[] = {
      {0, "started WV", padded("Enter Command:"), {"beep", "start WV"}},
      {-1, "started WV", padded("Enter Command:"), {"beep", "start WV"}},
      {1, "out of keys", padded("IMPORT KRV Database? (Y/n)"), {}},
      {2, "out of keys", padded("IMPORT KRV Database? (Y/n)"), {}},
      {7, "out of keys", padded("IMPORT KRV Database? (Y/n)"), {}},
  };
  for (const Case& c : cases) {
    TestMachine t;
    make_krv_station(t);
    t.write_file("COM.DAT", config_bytes(c.set_kind));
    Files before = t.contents();
    EXPECT_EQ(t.run(dbimport::run_dbimport), c.result) << c.set_kind;
    EXPECT_EQ(t.console.row_text(9), c.row_9) << c.set_kind;
    EXPECT_EQ(t.console.events(), c.events) << c.set_kind;
    EXPECT_EQ(t.contents(), before) << c.set_kind;
  }
}

TEST(DbimportProgram, AnyKeyButYAtTheFirstQuestionImportsNothing) {
  for (std::string_view keys : {"{Enter}", "n", "{idle}x", "{Esc}", "{F1}"}) {
    TestMachine t(keys);
    make_krv_station(t);
    draw_wv_screen(t);
    Files before = t.contents();
    EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV") << keys;
    EXPECT_EQ(t.contents(), before) << keys;
    expect_command_prompt(t);
    expect_only_row_9_changed(t);
    EXPECT_EQ(t.console.beep_count(), 0);
  }
}

TEST(DbimportProgram, SImportsSwUpdIntoTheSetInUse) {
  for (std::string_view keys : {"ys", "YS", "y{idle}S"}) {
    TestMachine t(keys);
    make_krv_station(t);
    draw_wv_screen(t);
    EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV") << keys;
    EXPECT_EQ(schedule(read_database(t)), (Lines{"1000-1100 09.65000", "1100-1130 09.65000"}));
    EXPECT_EQ(read_database(t)[0].tune_command.substr(0, 11), "@@TUNE6<F1=");
    EXPECT_EQ(t.files(), (Lines{"COM.DAT", "FILENAME.DAT", "FLAG.DAT", "SWDB.DAT", "SW_UPD.DBF",
                                "WVCOM.DAT", "WV_UPD.DBF"}));
    EXPECT_EQ(t.console.beep_count(), 0);
    expect_command_prompt(t);
    expect_only_row_9_changed(t);
  }
}

TEST(DbimportProgram, AnotherKeyAtTheSecondQuestionBeepsAndImportsSwUpd) {
  // Del and F10 come as NUL and the scan codes 83 ("S") and 68 ("D").
  for (std::string_view keys : {"yx", "y{Enter}", "y{Down}", "yY", "y{Del}", "y{F10}"}) {
    TestMachine t(keys);
    make_krv_station(t);
    EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV") << keys;
    EXPECT_EQ(t.console.beep_count(), 1) << keys;
    EXPECT_EQ(read_database(t).size(), 2u) << keys;
    EXPECT_FALSE(t.has_file("INDX.DAT"));
    EXPECT_EQ(t.console.events().back(), "start WV");
  }
}

TEST(DbimportProgram, SecondQuestionOnAClearedRow) {
  TestMachine t("y");
  make_krv_station(t);
  draw_wv_screen(t);
  EXPECT_EQ(t.run(dbimport::run_dbimport), "out of keys");
  EXPECT_EQ(t.console.row_text(9), padded("PRESS (S) for SW_UPD.DBF or (D) for WV_UPD.DBF"));
  EXPECT_EQ(testing_support::row_colours(t.console, 9),
            std::string(80, '7') + "\n" + std::string(80, '1'));
}

TEST(DbimportProgram, DStoresTheKrvSetAndImportsWvUpdIntoTheWvSet) {
  TestMachine t("yd");
  make_krv_station(t);
  t.write_file("WVSWDB.DAT", bytes_of("earlier wv database"));
  draw_wv_screen(t);
  EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
  EXPECT_EQ(t.files(),
            (Lines{"COM.DAT", "FILENAME.DAT", "KRVCOM.DAT", "KRVFLAG.DAT", "KRVINDX.DAT",
                   "KRVSWDB.DAT", "SWDB.DAT", "SW_UPD.DBF", "WVSWDB.DAT", "WV_UPD.DBF"}));
  EXPECT_EQ(t.read_file("KRVSWDB.DAT"), bytes_of(std::string(121, 'k')));
  EXPECT_EQ(t.read_file("KRVFLAG.DAT"), bytes_of("kf"));
  EXPECT_EQ(t.read_file("KRVINDX.DAT"), bytes_of("ki"));
  EXPECT_EQ(t.read_file("KRVCOM.DAT"), config_bytes(1));
  EXPECT_EQ(t.read_file("COM.DAT"), config_bytes(2, "WVTUNE2<F0="));
  EXPECT_EQ(t.read_file("FILENAME.DAT"), bytes_of("WV  "));
  EXPECT_EQ(t.read_file("WVSWDB.DAT"), bytes_of("earlier wv database"));
  auto records = read_database(t);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].tune_command, "WVTUNE2<F0=6.020   *mHz  ");
  EXPECT_EQ(records[0].title, std::string(20, ' ') + ", Mon");
  EXPECT_EQ(records[0].days, "Mon    ");
  EXPECT_EQ(t.console.beep_count(), 0);
  expect_command_prompt(t);
  expect_only_row_9_changed(t);
}

TEST(DbimportProgram, DWithoutWvComLeavesAnEmptyConfigurationInUse) {
  TestMachine t("yD");
  make_krv_station(t);
  std::filesystem::remove(t.directory.path() / "WVCOM.DAT");
  EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
  EXPECT_TRUE(t.has_file("COM.DAT"));
  EXPECT_TRUE(t.read_file("COM.DAT").empty());
  EXPECT_EQ(t.read_file("KRVCOM.DAT"), config_bytes(1));
  auto records = read_database(t);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].tune_command, std::string(11, '\0') + "6.020   *mHz  ");
}

TEST(DbimportProgram, DIsRefusedWhenTheSwapWouldMislabelOrLoseASet) {
  struct Case {
    std::string name;
    std::int16_t set_kind;
    std::string stored_file;  // a stored KRV file left from earlier, or none
  } cases[] = {
      {"WV set in use", 2, ""},
      {"other set in use", 3, ""},
      {"stored KRVSWDB.DAT", 1, "KRVSWDB.DAT"},
      {"stored krvcom.dat", 1, "krvcom.dat"},
      {"stored KRVINDX.DAT", 1, "KRVINDX.DAT"},
  };
  for (const Case& c : cases) {
    TestMachine t("yd");
    make_krv_station(t);
    t.write_file("COM.DAT", config_bytes(c.set_kind));
    if (!c.stored_file.empty()) t.write_file(c.stored_file, bytes_of("stored earlier"));
    draw_wv_screen(t);
    Files before = t.contents();
    EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV") << c.name;
    EXPECT_EQ(t.contents(), before) << c.name;
    EXPECT_EQ(t.console.events(), (Lines{"key y", "key d", "beep", "start WV"})) << c.name;
    expect_command_prompt(t);
    expect_only_row_9_changed(t);
  }
}

TEST(DbimportProgram, SetKind2ImportsSwUpdAllTheSame) {
  TestMachine t("ys");
  make_krv_station(t);
  t.write_file("COM.DAT", config_bytes(2));
  EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
  EXPECT_EQ(read_database(t).size(), 2u);
}

TEST(DbimportProgram, WrongHeaderLengthShowsTheMessageAndKeepsTheDatabase) {
  TestMachine t("ys");
  make_krv_station(t);
  dbimport_test::write_wv_update(t, {});
  std::filesystem::rename(t.directory.path() / "WV_UPD.DBF", t.directory.path() / "SW_UPD.DBF");
  draw_wv_screen(t);
  Files before = t.contents();
  EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
  EXPECT_EQ(t.contents(), before);
  EXPECT_EQ(t.console.events(), (Lines{"key y", "key s", "beep", "pause 1", "start WV"}));
  expect_command_prompt(t);
  expect_only_row_9_changed(t);
}

TEST(DbimportProgram, MissingSwUpdIsCreatedEmptyAndGetsTheVersionMessage) {
  TestMachine t("ys");
  t.write_file("COM.DAT", config_bytes(1));
  t.write_file("SWDB.DAT", bytes_of("kept"));
  EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
  EXPECT_EQ(t.files(), (Lines{"COM.DAT", "SWDB.DAT", "SW_UPD.DBF"}));
  EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("kept"));
  EXPECT_EQ(t.console.beep_count(), 1);
}

TEST(DbimportProgram, SwapCheckLooksAtEveryStoredKrvFile) {
  TestMachine t;
  EXPECT_TRUE(dbimport::may_swap_in_wv_set(t.disk, 1));
  EXPECT_FALSE(dbimport::may_swap_in_wv_set(t.disk, 2));
  EXPECT_FALSE(dbimport::may_swap_in_wv_set(t.disk, 0));
  t.write_file("KRVFLAG.DAT", {});
  EXPECT_FALSE(dbimport::may_swap_in_wv_set(t.disk, 1));
}

// A full disk while the new SWDB.DAT is written, simulated in a child by a file size
// limit that falls inside the second run of records (the signal it raises is ignored):
// the import says so on row 9, keeps the old database and its index, leaves no file of
// its own behind and still starts WV. It used to delete the old database first and stop
// silently part way through the new one.
TEST(DbimportProgram, FullDiskWhileWritingTheDatabaseKeepsTheOldOne) {
  constexpr rlim_t limit = 40000;
  TestMachine t("ys");
  make_krv_station(t);
  t.write_file("WVSWDB.DAT", bytes_of("stored wv database"));
  // 300 broadcasts of two segments: 600 records, 72,600 bytes.
  std::vector<dbf::Row> rows(
      300, dbimport_test::sw_row({{"START", "1000"}, {"STOP", "1130"}, {"FREQ1", "09650"}}));
  dbimport_test::write_sw_update(t, rows);
  draw_wv_screen(t);
  Files before = t.contents();
  testing_support::ChildResult result =
      testing_support::run_in_child(testing_support::Privilege::kept, t.directory.path(), [&t] {
        testing_support::FileSizeLimit full(limit);
        ASSERT_TRUE(full.in_force());
        EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
        EXPECT_EQ(t.console.events(), (Lines{"key y", "key s", "beep", "pause 1", "start WV"}));
        expect_command_prompt(t);
        expect_only_row_9_changed(t);
      });
  ASSERT_TRUE(result.passed) << result.reason;
  EXPECT_EQ(t.contents(), before);
}

// The D path writes FILENAME.DAT before any file moves: when it cannot be written (here a
// directory stands in its place), no set is swapped and nothing is imported. It used to
// swap first and leave the WV set in use under the KRV name.
TEST(DbimportProgram, DPathMovesNothingWhenTheSetNameCannotBeWritten) {
  TestMachine t("yd");
  make_krv_station(t);
  std::filesystem::remove(t.directory.path() / "FILENAME.DAT");
  std::filesystem::create_directory(t.directory.path() / "FILENAME.DAT");
  draw_wv_screen(t);
  Files before = t.contents();
  EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
  EXPECT_EQ(t.contents(), before);
  ASSERT_EQ(t.console.messages().size(), 1u);
  EXPECT_TRUE(t.console.messages()[0].starts_with("Data sets not swapped (FILENAME.DAT"))
      << t.console.messages()[0];
  expect_command_prompt(t);
  expect_only_row_9_changed(t);
}

// A WV_UPD.DBF whose header the file cannot hold is refused before the swap: every file
// of the directory stays as it was, FILENAME.DAT included. The D path used to store the
// KRV set away and bring in the WV set first, and only then refuse the file.
TEST(DbimportProgram, DPathRefusesABadWvUpdBeforeAnyFileMoves) {
  constexpr std::int16_t as_written = -1;
  struct Case {
    std::string name;
    std::int32_t count;
    std::int16_t record_length;
    std::string reason;
  } cases[] = {
      {"negative count", -1, as_written, "has a record count below 0"},
      {"count beyond the file", 1000, as_written, "cannot hold the 1000 records it counts"},
      {"record length 0", 1, 0, "has records of 0 bytes, too short"},
      {"record length 1", 1, 1, "has records of 1 bytes, too short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine t("yd");
    make_krv_station(t);
    std::vector<std::uint8_t> file = t.read_file("WV_UPD.DBF");
    common::write_int16(file, 4, static_cast<std::int16_t>(c.count & 0xFFFF));
    common::write_int16(file, 6, static_cast<std::int16_t>(c.count >> 16));
    if (c.record_length != as_written) common::write_int16(file, 10, c.record_length);
    t.write_file("WV_UPD.DBF", file);
    draw_wv_screen(t);
    Files before = t.contents();
    EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
    EXPECT_EQ(t.contents(), before);
    EXPECT_EQ(t.console.messages(), Lines{"WV_UPD.DBF " + c.reason + "; nothing imported"});
    expect_command_prompt(t);
    expect_only_row_9_changed(t);
  }
}

// A rebuild that fails says why on row 9 and keeps the old database.
TEST(DbimportProgram, FailedRebuildNamesTheReason) {
  TestMachine t("ys");
  make_krv_station(t);
  std::filesystem::create_directories(t.directory.path() / "SWDB.DAT.new" / "in the way");
  Files before = t.contents();
  EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
  EXPECT_EQ(t.contents(), before);
  EXPECT_EQ(t.console.messages(),
            Lines{"SWDB.DAT not rebuilt (SWDB.DAT.new: File exists); the old database is kept"});
}

// What a killed import left beside the database is removed at the next start.
TEST(DbimportProgram, UnfinishedDatabaseOfAKilledImportIsRemoved) {
  TestMachine t("n");
  make_krv_station(t);
  Files before = t.contents();
  t.write_file("SWDB.DAT.new", bytes_of(std::string(121 * 3, 'n')));
  EXPECT_EQ(t.run(dbimport::run_dbimport), "started WV");
  EXPECT_EQ(t.contents(), before);
}

// A console on which another program changes the set in use while dbimport waits at its
// second question.
class SwappedMeanwhileConsole : public testing_support::MessageKeepingConsole {
 public:
  SwappedMeanwhileConsole(std::string_view keys, std::filesystem::path directory)
      : MessageKeepingConsole(platform::parse_key_script(keys)), directory_(std::move(directory)) {}
  std::string wait_key() override {
    if (++keys_read_ == 2) {
      std::ofstream(directory_ / "FILENAME.DAT", std::ios::trunc) << "ABC ";
    }
    return MessageKeepingConsole::wait_key();
  }

 private:
  std::filesystem::path directory_;
  int keys_read_ = 0;
};

// dbimport checks the set in use again just before it rebuilds: a set changed meanwhile
// gets no database built with another set's tuning prefix.
TEST(DbimportProgram, SetChangedMeanwhileIsNotRebuilt) {
  for (std::string_view keys : {"ys", "yd"}) {
    TestMachine t;
    make_krv_station(t);
    SwappedMeanwhileConsole console(keys, t.directory.path());
    platform::VirtualPrograms programs(console);
    platform::Machine machine{console, t.disk, programs};
    Files before = t.contents();
    EXPECT_EQ(platform::run_to_end(dbimport::run_dbimport, machine, programs), "started WV");
    Files after = t.contents();
    EXPECT_EQ(after["FILENAME.DAT"], bytes_of("ABC "));
    after["FILENAME.DAT"] = before["FILENAME.DAT"];
    EXPECT_EQ(after, before) << keys;
    EXPECT_EQ(console.messages(),
              Lines{"The data set in use has changed since dbimport started; nothing imported"});
  }
}

}  // namespace
