/*
 * Checks the disk layer's file names, record files, byte files and directory operations against
 * real files. Each test that touches files makes its own TestMachine, acts through its disk and
 * then compares the results with the file names and bytes found there. Several tests plant
 * lower-case files first, because a DOS name must find them whatever their case.
 */
#include "platform/disk.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::bytes_of;
using testing_support::TestMachine;
using Names = std::vector<std::string>;

// The accepted names reach the limits of 8 and 3 characters, and the rejected ones pass them by
// one: ABCDEFGHI has nine, DATA four. The non-ASCII base is only five bytes long, so it fails for
// its characters and not for its length.
TEST(DosName, AcceptsOnly8Dot3OfDosCharacters) {
  for (const char* name : {"COM.DAT", "com.dat", "KRVSWDB.DAT", "A", "SW_UPD.DBF", "A1!.$$$"}) {
    EXPECT_TRUE(platform::is_dos_name(name)) << name;
  }
  for (const char* name : {"", ".DAT", "ABCDEFGHI.DAT", "A.DATA", "A.", "A B.DAT", "A/B.DAT", "..",
                           "A.B.C", "A\x1B.DAT", "\xC3\xA9T\xC3\xA9.DAT", "A*.DAT"}) {
    EXPECT_FALSE(platform::is_dos_name(name)) << name;
  }
}

TEST(RecordFile, OpenCreatesUpperCaseAndReadsZerosBeyondEnd) {
  TestMachine t;
  platform::RecordFile file = t.disk.open_record("temp.dat", 4);
  ASSERT_TRUE(file.is_open());
  EXPECT_EQ(t.files(), (Names{"TEMP.DAT"}));
  std::vector<std::uint8_t> bytes;
  // The file is still empty, yet reading record 1 succeeds and gives a full record of zeros.
  ASSERT_TRUE(file.read(1, bytes));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0, 0}));
  // Records count from 1, so record 2 of length 4 fills bytes 4 to 7. The file grows to 8 bytes
  // although record 1 was never written.
  ASSERT_TRUE(file.write(2, bytes_of("abcd")));
  ASSERT_TRUE(file.read(2, bytes));
  EXPECT_EQ(bytes, bytes_of("abcd"));
  EXPECT_EQ(t.read_file("TEMP.DAT").size(), 8u);
  EXPECT_FALSE(file.write(3, bytes_of("abc")));
}

TEST(RecordFile, WriteRunWritesWholeRecordsOnly) {
  TestMachine t;
  platform::RecordFile file = t.disk.open_record("SWDB.DAT", 2);
  // Six bytes at length 2 make records 2 to 4, starting at offset 2, so the two bytes of record 1
  // come out as zeros.
  ASSERT_TRUE(file.write_run(2, bytes_of("abcdef")));
  EXPECT_EQ(t.read_file("SWDB.DAT"),
            (std::vector<std::uint8_t>{0, 0, 'a', 'b', 'c', 'd', 'e', 'f'}));
  // Refused in turn: three bytes are not a multiple of 2, an empty run holds no record, and record
  // 0 does not exist. The size check below shows that none of them made the file longer.
  EXPECT_FALSE(file.write_run(1, bytes_of("xyz")));
  EXPECT_FALSE(file.write_run(1, {}));
  EXPECT_FALSE(file.write_run(0, bytes_of("xy")));
  EXPECT_EQ(t.read_file("SWDB.DAT").size(), 8u);
}

TEST(RecordFile, PartialRecordIsPaddedWithZeros) {
  TestMachine t;
  t.write_file("com.dat", bytes_of("xyz"));
  platform::RecordFile file = t.disk.open_record("COM.DAT", 5);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(file.read(1, bytes));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'x', 'y', 'z', 0, 0}));
  // Opening COM.DAT used the existing "com.dat" and made no second file; the padding exists only
  // in what was read.
  EXPECT_EQ(t.files(), (Names{"com.dat"}));
}

TEST(Disk, InvalidNamesFailAndTouchNothing) {
  TestMachine t;
  EXPECT_FALSE(t.disk.open_record("../X.DAT", 4).is_open());
  EXPECT_FALSE(t.disk.open_record("A B.DAT", 4).is_open());
  EXPECT_FALSE(t.disk.open_bytes("sub/x.dbf").is_open());
  EXPECT_TRUE(t.files().empty());
  EXPECT_FALSE(t.disk.remove("../X.DAT"));
  EXPECT_NE(t.disk.last_error(), "");
}

// Each disk keeps the reason of its own last failure: a failure on one, or through a file
// that one opened, leaves the other's reason as it was.
TEST(Disk, EachDiskKeepsTheReasonOfItsOwnLastFailure) {
  TestMachine first;
  TestMachine second;
  EXPECT_FALSE(first.disk.remove("GONE.DAT"));
  EXPECT_EQ(first.disk.last_error(), "GONE.DAT: no such file");
  EXPECT_EQ(second.disk.last_error(), "");

  EXPECT_FALSE(second.disk.rename("MISSING.DAT", "OTHER.DAT"));
  EXPECT_EQ(second.disk.last_error(), "MISSING.DAT -> OTHER.DAT: no such file or invalid name");
  EXPECT_EQ(first.disk.last_error(), "GONE.DAT: no such file");

  platform::RecordFile file = second.disk.open_record("TEMP.DAT", 4);
  ASSERT_TRUE(file.is_open());
  // Eight bytes do not fit a record of 4. The failure shows both in the file and in the disk that
  // opened it.
  EXPECT_FALSE(file.write(1, bytes_of("too long")));
  EXPECT_EQ(file.last_error(), "record file not open, bad record number or record length");
  EXPECT_EQ(second.disk.last_error(), file.last_error());
  EXPECT_EQ(first.disk.last_error(), "GONE.DAT: no such file");

  // A file whose open failed says why.
  platform::RecordFile refused = first.disk.open_record("A B.DAT", 4);
  EXPECT_EQ(refused.last_error(), "invalid DOS file name: A B.DAT");
  EXPECT_EQ(second.disk.last_error(), file.last_error());
}

TEST(Disk, RenameNeverReplaces) {
  TestMachine t;
  t.write_file("SWDB.DAT", bytes_of("new"));
  t.write_file("krvswdb.dat", bytes_of("old"));
  // The target exists as "krvswdb.dat". On a case-sensitive file system a plain rename would
  // succeed here and leave two files for one DOS name.
  EXPECT_FALSE(t.disk.rename("SWDB.DAT", "KRVSWDB.DAT"));
  EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("new"));
  EXPECT_EQ(t.read_file("krvswdb.dat"), bytes_of("old"));
  EXPECT_FALSE(t.disk.rename("MISSING.DAT", "OTHER.DAT"));
  // A change of case alone is refused too, since the target name already answers to the source
  // file itself.
  EXPECT_FALSE(t.disk.rename("SWDB.DAT", "swdb.dat"));
  // The source is found in any case, while the new name is stored in upper case.
  EXPECT_TRUE(t.disk.rename("swdb.dat", "wvswdb.dat"));
  EXPECT_EQ(t.files(), (Names{"WVSWDB.DAT", "krvswdb.dat"}));
  EXPECT_FALSE(t.disk.rename("WVSWDB.DAT", "../WVSWDB.DAT"));
}

TEST(Disk, ListsDatFilesWithDosNamesOnly) {
  TestMachine t;
  for (const char* name : {"com.dat", "KRVCOM.DAT", "a long name.dat", "x.dbf",
                           "\xC3\xA9t\xC3\xA9.dat", "TOOLONGNAME.DAT", "NOEXT"}) {
    t.write_file(name, {});
  }
  Names listed = t.disk.list_dat();
  // Directory order is not fixed, so the names are sorted before the comparison. "com.dat" is
  // listed in upper case.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (Names{"COM.DAT", "KRVCOM.DAT"}));
}

TEST(Disk, RemoveAndExistsIgnoreCase) {
  TestMachine t;
  t.write_file("indx.dat", {});
  EXPECT_TRUE(t.disk.exists("INDX.DAT"));
  EXPECT_TRUE(t.disk.remove("INDX.DAT"));
  EXPECT_FALSE(t.disk.exists("indx.dat"));
  // Removing a file that is already gone is a failure, unlike in the disk's own cleanup of
  // obsolete files.
  EXPECT_FALSE(t.disk.remove("INDX.DAT"));
}

TEST(ByteFile, ReadsAtOffsetAndZerosBeyond) {
  TestMachine t;
  t.write_file("SW_UPD.DBF", bytes_of("0123456789"));
  platform::ByteFile file = t.disk.open_bytes("sw_upd.dbf");
  ASSERT_TRUE(file.is_open());
  std::array<std::uint8_t, 4> out{};
  // Offset 8 of 10 bytes leaves two to read; the count tells them from the zeros that fill the
  // rest.
  EXPECT_EQ(file.read(8, out), 2u);
  EXPECT_EQ(out, (std::array<std::uint8_t, 4>{'8', '9', 0, 0}));
  EXPECT_EQ(file.read(100, out), 0u);
  EXPECT_EQ(file.size(), 10);
  platform::ByteFile missing = t.disk.open_bytes("WV_UPD.DBF");
  // Opening a missing byte file creates it, so is_open does not show that it existed before.
  EXPECT_TRUE(missing.is_open());
  EXPECT_TRUE(t.has_file("WV_UPD.DBF"));
}

}  // namespace
