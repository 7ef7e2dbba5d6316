/*
 * Exercises set names and the storing, bringing in, creating and finishing of data sets on the
 * disk of a test machine. A stored set is the four files in use with the set's name put in front
 * of their names, so storing and bringing in are renames in opposite directions. Renames pass
 * through one helper that plans them and then carries them out, so an expected count of 0 means
 * that nothing was moved. The tests then compare the directory listing, and often the contents,
 * with what must be left.
 */
#include "common/data_set.hpp"

#include <gtest/gtest.h>

#include "common/config_record.hpp"
#include "common/swap_intent.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::bytes_of;
using testing_support::TestMachine;
using Names = std::vector<std::string>;

// Each file holds the tag and its own name, such as "krv SWDB.DAT", so that after the renames a
// test can tell where a file came from.
void make_set_in_use(TestMachine& t, std::string_view tag) {
  for (std::string_view file : common::data_set_files) {
    t.write_file(file, bytes_of(std::string(tag) + " " + std::string(file)));
  }
}

// Does the renames of a store or a bring as a swap plans them; how many were done.
int rename_planned(platform::Disk& disk, const std::vector<common::PlannedRename>& renames) {
  // The plan can be shorter than the list asked for: a missing source, an existing target or an
  // unusable name leaves renames out. The size counts as renames done only after the next step
  // reports done.
  std::vector<common::PlannedRename> planned = common::plan_renames(disk, renames).value();
  if (common::do_planned_renames(disk, planned) != common::SwapStep::done) return -1;
  return static_cast<int>(planned.size());
}

TEST(SetName, ReadsTrimmedAndTreatsEmptyFileAsBlank) {
  TestMachine empty;
  EXPECT_EQ(common::read_set_name(empty.disk), "");
  TestMachine t;
  t.write_file("filename.dat", bytes_of(" WV "));
  EXPECT_EQ(common::read_set_name(t.disk), "WV");
  // The name fills exactly four bytes. "KRVXY" loses its fifth character, and "WV" is padded with
  // blanks, so that it overwrites the whole of "KRVX" and does not leave "WVVX".
  ASSERT_TRUE(common::write_set_name(t.disk, "KRVXY"));
  EXPECT_EQ(t.read_file("filename.dat"), bytes_of("KRVX"));
  ASSERT_TRUE(common::write_set_name(t.disk, "WV"));
  EXPECT_EQ(t.read_file("filename.dat"), bytes_of("WV  "));
}

TEST(SetName, FailedOpenKeepsItsReason) {
  TestMachine t;
  // A directory standing under the file's name makes the read fail. The caller's record must then
  // keep its old value, and the reason must still be there to ask for after the call.
  std::filesystem::create_directory(t.directory.path() / "FILENAME.DAT");
  std::string record = "kept";
  EXPECT_FALSE(common::read_set_name_record(t.disk, record));
  EXPECT_EQ(record, "kept");
  EXPECT_EQ(t.disk.last_error(), "FILENAME.DAT: Is a directory");
}

TEST(KindOfSet, FromTheNameStart) {
  using common::SetKind;
  struct Case {
    const char* name;
    std::optional<SetKind> kind;
  };
  // Only the first letters decide, in upper or lower case, so a file name such as KRVCOM.DAT
  // serves as well as a bare name. A blank in front or a start cut short, such as "KR", gives no
  // kind.
  for (const Case& c :
       {Case{"KRV ", SetKind::krv}, Case{"KRVCOM.DAT", SetKind::krv}, Case{"krv1", SetKind::krv},
        Case{"WV  ", SetKind::wv}, Case{"WVCOM.DAT", SetKind::wv}, Case{"wvx", SetKind::wv},
        Case{"KR  ", std::nullopt}, Case{" KRV", std::nullopt}, Case{"ABC ", std::nullopt},
        Case{"TEMPCOM.DAT", std::nullopt}, Case{"", std::nullopt}}) {
    EXPECT_EQ(common::kind_of_set(c.name), c.kind) << c.name;
  }
  EXPECT_EQ(common::set_kind_field(SetKind::krv), 1);
  EXPECT_EQ(common::set_kind_field(SetKind::wv), 2);
}

TEST(SetName, ValidNames) {
  // Blanks may stand before or after the other characters, but not between them, and the empty
  // name passes.
  for (const char* name : {"", "KRV", "WV  ", " ABC", "TEMP", "A1_$"}) {
    EXPECT_TRUE(common::is_set_name(name)) << name;
  }
  // The name becomes the front of a file name, so a slash would lead into another directory and a
  // point would shift the extension. "ABCDE" fails by its length, since four characters are the
  // limit.
  for (const char* name : {"A/B", "A.B", "A B", "AB\x1B", "ABCDE", "..", "\xC4X"}) {
    EXPECT_FALSE(common::is_set_name(name)) << name;
  }
}

TEST(DataSet, StoreAndBringBack) {
  TestMachine t;
  make_set_in_use(t, "krv");
  EXPECT_EQ(rename_planned(t.disk, common::store_renames("KRV ")), 4);
  EXPECT_EQ(t.files(), (Names{"KRVCOM.DAT", "KRVFLAG.DAT", "KRVINDX.DAT", "KRVSWDB.DAT"}));
  // Stored under the padded name and brought back under the bare one: both must lead to the same
  // file names.
  EXPECT_EQ(rename_planned(t.disk, common::bring_renames("KRV")), 4);
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FLAG.DAT", "INDX.DAT", "SWDB.DAT"}));
  EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("krv SWDB.DAT"));
}

TEST(DataSet, StoreOverExistingStoredFilesRenamesNothingOverThem) {
  TestMachine t;
  make_set_in_use(t, "new");
  // Two of the four targets exist, one of them in lower case, so the match must not depend on
  // case. Both files of each such pair stay where they are, and the other two are still renamed,
  // which gives 2.
  t.write_file("krvswdb.dat", bytes_of("old swdb"));
  t.write_file("KRVCOM.DAT", bytes_of("old com"));
  EXPECT_EQ(rename_planned(t.disk, common::store_renames("KRV")), 2);
  EXPECT_EQ(t.read_file("krvswdb.dat"), bytes_of("old swdb"));
  EXPECT_EQ(t.read_file("KRVCOM.DAT"), bytes_of("old com"));
  EXPECT_EQ(t.read_file("SWDB.DAT"), bytes_of("new SWDB.DAT"));
  EXPECT_EQ(t.read_file("COM.DAT"), bytes_of("new COM.DAT"));
  EXPECT_EQ(t.read_file("KRVFLAG.DAT"), bytes_of("new FLAG.DAT"));
}

TEST(DataSet, BringingInAMissingSetRenamesNothing) {
  TestMachine t;
  make_set_in_use(t, "x");
  // No file starts with ZZ, so each rename lacks its source. With an empty name the stored names
  // would equal the names in use, and that must plan nothing either.
  EXPECT_EQ(rename_planned(t.disk, common::bring_renames("ZZ")), 0);
  EXPECT_EQ(rename_planned(t.disk, common::bring_renames("")), 0);
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FLAG.DAT", "INDX.DAT", "SWDB.DAT"}));
}

TEST(DataSet, NameThatIsNoSetNameTouchesNothing) {
  TestMachine t;
  make_set_in_use(t, "x");
  // With this directory present, "SUB/" put in front of a file name would be a working path, and
  // the files could really move there. The last two checks show that they did not, and that a
  // refused creation leaves no SET-NEW.intent.
  std::filesystem::create_directory(t.directory.path() / "SUB");
  for (const char* name : {"SUB/", "../A", "A\x1B", "A B", "A.B"}) {
    EXPECT_EQ(rename_planned(t.disk, common::store_renames(name)), 0) << name;
    EXPECT_FALSE(common::create_data_set(t.disk, name)) << name;
  }
  EXPECT_EQ(t.files(), (Names{"COM.DAT", "FLAG.DAT", "INDX.DAT", "SUB", "SWDB.DAT"}));
  EXPECT_TRUE(std::filesystem::is_empty(t.directory.path() / "SUB"));
}

TEST(DataSet, CreateCopies181BytesOfTheConfiguration) {
  TestMachine t;
  std::vector<std::uint8_t> config(common::config_record_length, 'c');
  t.write_file("COM.DAT", config);
  ASSERT_TRUE(common::create_data_set(t.disk, "ABC"));
  // COM.DAT is the only file in use here, yet all four files of the new set appear. SET-NEW.intent
  // stays on the disk until finish_set_creation settles it.
  EXPECT_EQ(t.files(), (Names{"ABCCOM.DAT", "ABCFLAG.DAT", "ABCINDX.DAT", "ABCSWDB.DAT", "COM.DAT",
                              "SET-NEW.intent"}));
  std::vector<std::uint8_t> copy = t.read_file("ABCCOM.DAT");
  ASSERT_EQ(copy.size(), 181u);
  EXPECT_TRUE(std::equal(config.begin(), config.end(), copy.begin()));
  // This byte lies beyond the copied record, which is filled with 'c', so it must be zero.
  EXPECT_EQ(copy[170], 0);
  EXPECT_TRUE(t.read_file("ABCSWDB.DAT").empty());
  EXPECT_EQ(t.read_file("COM.DAT"), config);
}

// The making of a set ends with its record: a set that no swap brought into use is removed
// again, one that a swap brought into use stays; while a swap is under way nothing is done.
TEST(DataSet, FinishedCreationKeepsOnlyWhatWasBroughtIntoUse) {
  struct Case {
    const char* what;
    bool swapped;
    bool swap_under_way;
    Names files;
  };
  for (const Case& c : {
           Case{"not swapped", false, false, {"COM.DAT", "FLAG.DAT", "INDX.DAT", "SWDB.DAT"}},
           Case{"swapped",
                true,
                false,
                {"COM.DAT", "FLAG.DAT", "INDX.DAT", "SWDB.DAT", "XCOM.DAT", "XFLAG.DAT",
                 "XINDX.DAT", "XSWDB.DAT"}},
           Case{"swap under way",
                false,
                true,
                {"ABCCOM.DAT", "ABCFLAG.DAT", "ABCINDX.DAT", "ABCSWDB.DAT", "COM.DAT", "FLAG.DAT",
                 "INDX.DAT", "SET-NEW.intent", "SET-SWAP.intent", "SWDB.DAT"}},
       }) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    make_set_in_use(t, "x");
    ASSERT_TRUE(common::create_data_set(t.disk, "ABC"));
    // The order matters: the set in use has to be stored first, because ABC's files are not
    // renamed over existing ones. Afterwards no file carries the ABC prefix, and finishing has
    // only SET-NEW.intent left to remove.
    if (c.swapped) {
      ASSERT_EQ(rename_planned(t.disk, common::store_renames("X")), 4);
      ASSERT_EQ(rename_planned(t.disk, common::bring_renames("ABC")), 4);
    }
    // With the swap's record on the disk, finishing must keep both the ABC files and
    // SET-NEW.intent, and still report success.
    if (c.swap_under_way) {
      ASSERT_TRUE(t.disk.write_work_file(common::swap_intent_file, "set swap"));
    }
    EXPECT_TRUE(common::finish_set_creation(t.disk));
    EXPECT_EQ(t.files(), c.files);
  }
}

}  // namespace
