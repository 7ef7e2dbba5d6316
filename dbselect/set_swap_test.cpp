/*
 * Each case runs on a TestMachine of its own and judges the swap by what is left in the directory:
 * the list of names, and the contents, which make_set derives from the first name of each file. A
 * file that was moved therefore still tells where it came from. The value returned by
 * swap_data_sets is not looked at.
 */
#include "dbselect/set_swap.hpp"

#include <gtest/gtest.h>

#include "common/data_set.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::bytes_of;
using testing_support::TestMachine;
using Names = std::vector<std::string>;

// The four files of a set, each holding its own name so that moves can be followed.
void make_set(TestMachine& t, const std::string& prefix) {
  for (std::string_view file : common::data_set_files) {
    std::string name = prefix + std::string(file);
    t.write_file(name, bytes_of("content of " + name));
  }
}

TEST(ReadCurrentName, OnlySetNamesCount) {
  struct Case {
    std::string record;
    std::string name;
  };
  // Blanks at both ends are trimmed before the check, so " wv " gives "WV", while the blank inside
  // "A B " stays and makes the text no name.
  for (const Case& c :
       {Case{"KRV ", "KRV"}, Case{" wv ", "WV"}, Case{"", ""}, Case{"    ", ""}, Case{"A/B ", ""},
        Case{"../A", ""}, Case{"A.B ", ""}, Case{"A B ", ""}, Case{"K\x1B  ", ""}}) {
    TestMachine t;
    t.write_file("FILENAME.DAT", bytes_of(c.record));
    // An optional without a value is unequal to "", so the cases that expect "" also show that the
    // record was read.
    EXPECT_EQ(dbselect::read_current_name(t.disk), c.name) << c.record;
  }
}

TEST(SwapDataSets, StoresTheSetInUseAndBringsTheChosenOne) {
  TestMachine t;
  make_set(t, "");
  make_set(t, "KRV");
  t.write_file("FILENAME.DAT", bytes_of("WV  "));
  dbselect::swap_data_sets(t.disk, "WV", "KRV");
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FILENAME.DAT", "FLAG.DAT", "INDX.DAT", "SWDB.DAT",
                              "WVCOM.DAT", "WVFLAG.DAT", "WVINDX.DAT", "WVSWDB.DAT"}));
  // Storing has to come before bringing: COM.DAT must have become WVCOM.DAT before KRVCOM.DAT can
  // take its name.
  EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("content of KRVSWDB.DAT"));
  EXPECT_EQ(t.read_file("WVCOM.DAT"), bytes_of("content of COM.DAT"));
  // The name is written padded with a blank to four characters.
  EXPECT_EQ(t.read_file("FILENAME.DAT"), bytes_of("KRV "));
}

// FILENAME.DAT that cannot be written (here a directory of the name): no file is moved,
// where the swap used to bring KRV into use with nothing saying so.
TEST(SwapDataSets, NameThatCannotBeWrittenMovesNoFile) {
  TestMachine t;
  make_set(t, "");
  make_set(t, "KRV");
  std::filesystem::create_directory(t.directory.path() / "FILENAME.DAT");
  Names before = t.files();
  dbselect::swap_data_sets(t.disk, "WV", "KRV");
  EXPECT_EQ(t.files(), before);
  // Equal name lists would not show two files that changed places, so one file of each set is read
  // too.
  EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("content of SWDB.DAT"));
  EXPECT_EQ(t.read_file("KRVSWDB.DAT"), bytes_of("content of KRVSWDB.DAT"));
}

TEST(SwapDataSets, EmptyCurrentNameStoresUnderTemp) {
  TestMachine t;
  make_set(t, "");
  make_set(t, "KRV");
  // The test writes no FILENAME.DAT, and the swap goes on all the same: a missing file counts as
  // an unnamed set, not as a failed read.
  dbselect::swap_data_sets(t.disk, "", "KRV");
  EXPECT_EQ(t.read_file("TEMPSWDB.DAT"), bytes_of("content of SWDB.DAT"));
  EXPECT_EQ(t.read_file("TEMPCOM.DAT"), bytes_of("content of COM.DAT"));
  EXPECT_EQ(t.read_file("COM.DAT"), bytes_of("content of KRVCOM.DAT"));
  EXPECT_FALSE(t.has_file("KRVCOM.DAT"));
}

TEST(SwapDataSets, ChoosingTheSetInUseRenamesNothing) {
  TestMachine t;
  make_set(t, "");
  make_set(t, "WV");
  // Equal names leave out the storing renames. Those that bring KRV are still planned but find no
  // KRV files, so only FILENAME.DAT is written, and the WV set beside it stays.
  dbselect::swap_data_sets(t.disk, "KRV", "KRV");
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FILENAME.DAT", "FLAG.DAT", "INDX.DAT", "SWDB.DAT",
                              "WVCOM.DAT", "WVFLAG.DAT", "WVINDX.DAT", "WVSWDB.DAT"}));
  EXPECT_EQ(t.read_file("FILENAME.DAT"), bytes_of("KRV "));
}

TEST(SwapDataSets, NameThatIsNotChoosableChangesNoFile) {
  // The length 2 keeps the leading zero byte; without it the string would end there and repeat the
  // empty case.
  const std::vector<std::string> names = {"", "A.B", "A/B", "SUB/", "K\x1B", std::string("\0H", 2)};
  for (const std::string& chosen : names) {
    TestMachine t;
    make_set(t, "");
    make_set(t, "KRV");
    // With this directory present, "SUB/" in front of a file name would be a usable path, so only
    // the check of the name keeps files out of it.
    std::filesystem::create_directory(t.directory.path() / "SUB");
    Names before = t.files();
    dbselect::swap_data_sets(t.disk, "KRV", chosen);
    // The chosen name is checked before an empty current name turns into "TEMP", so no TEMP files
    // may appear either.
    dbselect::swap_data_sets(t.disk, "", chosen);
    EXPECT_EQ(t.files(), before) << chosen;
    EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("content of SWDB.DAT")) << chosen;
    EXPECT_TRUE(std::filesystem::is_empty(t.directory.path() / "SUB")) << chosen;
  }
}

}  // namespace
