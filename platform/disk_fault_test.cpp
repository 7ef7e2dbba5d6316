// The disk under faults: files that cannot be written, entries that vanish between the
// listing and the open, foreign names, a rename racing with a file being created, and a
// full disk. In every case the operation says it failed and the files stay as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/disk.hpp"
#include "platform/text.hpp"
#include "tests/support/file_size_limit.hpp"
#include "tests/support/forked_check.hpp"
#include "tests/support/impostor_files.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::bytes_of;
using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

// A disk rooted in ROOT inside a scratch directory, so that a file made beside ROOT
// shows an operation that reached outside its directory.
struct NestedDisk {
  NestedDisk() { std::filesystem::create_directory(root); }

  testing_support::ScratchDirectory scratch;
  std::filesystem::path root = scratch.path() / "ROOT";
  platform::Disk disk{root};

  void write(std::string_view name, const Bytes& bytes) const {
    std::ofstream out(root / std::string(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  Bytes read(std::string_view name) const {
    std::ifstream in(root / std::string(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  Names entries() const {
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  bool nothing_outside_root() const {
    auto entries = std::filesystem::directory_iterator(scratch.path());
    return std::all_of(begin(entries), end(entries),
                       [this](const auto& entry) { return entry.path() == root; });
  }
};

const Bytes config_bytes = bytes_of(std::string(161, 'c'));

TEST(ReadOnlyFile, WriteThroughReadOnlyDescriptorFailsAndChangesNothing) {
  NestedDisk t;
  t.write("COM.DAT", config_bytes);
  int descriptor = ::open((t.root / "COM.DAT").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  platform::RecordFile file(descriptor, 161);
  Bytes record;
  ASSERT_TRUE(file.read(1, record));
  EXPECT_EQ(record, config_bytes);
  EXPECT_FALSE(file.write(1, bytes_of(std::string(161, 'x'))));
  EXPECT_FALSE(file.write(3, bytes_of(std::string(161, 'x'))));
  EXPECT_NE(file.last_error().find("write"), std::string::npos);
  EXPECT_EQ(t.read("COM.DAT"), config_bytes);
}

// Root writes a file without write permission, so the check runs in a child as user 65534.
TEST(ReadOnlyFile, PermissionsGiveAReadOnlyOpenWhoseWritesFail) {
  NestedDisk t;
  t.write("COM.DAT", config_bytes);
  std::filesystem::permissions(t.root / "COM.DAT", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
  testing_support::ChildResult result =
      testing_support::run_in_child(testing_support::Privilege::dropped, t.scratch.path(), [&t] {
        platform::RecordFile file = t.disk.open_record("COM.DAT", 161);
        ASSERT_TRUE(file.is_open());
        Bytes record;
        ASSERT_TRUE(file.read(1, record));
        EXPECT_EQ(record, config_bytes);
        EXPECT_FALSE(file.write(1, bytes_of(std::string(161, 'x'))));
        EXPECT_EQ(file.last_error(), "write: Permission denied");
        EXPECT_FALSE(file.write(2, bytes_of(std::string(161, 'x'))));
        EXPECT_FALSE(file.write_run(1, bytes_of(std::string(322, 'x'))));
        // Another name in the same directory is still opened for writing.
        platform::RecordFile other = t.disk.open_record("TEMP.DAT", 4);
        EXPECT_TRUE(other.write(1, bytes_of("temp")));
      });
  if (result.skipped) GTEST_SKIP() << result.reason;
  EXPECT_TRUE(result.passed) << result.reason;
  EXPECT_EQ(t.read("COM.DAT"), config_bytes);
  EXPECT_EQ(t.entries(), (Names{"COM.DAT", "TEMP.DAT"}));
}

// Only a refused write permission falls back to reading: an open that fails for another
// reason (here a directory of the name) still gives no file.
TEST(ReadOnlyFile, DirectoryOfTheNameIsNoRecordFile) {
  NestedDisk t;
  std::filesystem::create_directory(t.root / "com.dat");
  EXPECT_FALSE(t.disk.open_record("COM.DAT", 161).is_open());
  EXPECT_FALSE(t.disk.open_bytes("COM.DAT").is_open());
  EXPECT_NE(t.disk.last_error(), "");
  EXPECT_EQ(t.entries(), Names{"com.dat"});
  EXPECT_TRUE(std::filesystem::is_directory(t.root / "com.dat"));
}

TEST(VanishedEntry, FileRemovedAfterListing) {
  NestedDisk t;
  t.write("KRVSWDB.DAT", bytes_of("stored"));
  t.write("KRVCOM.DAT", config_bytes);
  Names listed = t.disk.list_dat();
  std::sort(listed.begin(), listed.end());
  ASSERT_EQ(listed, (Names{"KRVCOM.DAT", "KRVSWDB.DAT"}));
  std::filesystem::remove(t.root / "KRVSWDB.DAT");
  std::filesystem::remove(t.root / "KRVCOM.DAT");

  EXPECT_FALSE(t.disk.rename("KRVSWDB.DAT", "SWDB.DAT"));
  EXPECT_FALSE(t.disk.remove("KRVSWDB.DAT"));
  EXPECT_TRUE(t.entries().empty());
  // A random-access open creates the missing file empty, as it does for any missing file.
  platform::RecordFile file = t.disk.open_record("KRVCOM.DAT", 161);
  ASSERT_TRUE(file.is_open());
  Bytes record;
  ASSERT_TRUE(file.read(1, record));
  EXPECT_EQ(record, Bytes(161, 0));
  EXPECT_EQ(t.entries(), Names{"KRVCOM.DAT"});
  EXPECT_TRUE(t.read("KRVCOM.DAT").empty());
}

TEST(VanishedEntry, FileRemovedWhileOpenStillReadsAndWrites) {
  NestedDisk t;
  t.write("COM.DAT", config_bytes);
  platform::RecordFile file = t.disk.open_record("COM.DAT", 161);
  ASSERT_TRUE(file.is_open());
  std::filesystem::remove(t.root / "COM.DAT");
  Bytes record;
  ASSERT_TRUE(file.read(1, record));
  EXPECT_EQ(record, config_bytes);
  EXPECT_TRUE(file.write(1, record));
  EXPECT_TRUE(t.entries().empty());
}

// Entries that are no DOS names; each is a file of its own with the content "foreign".
const char* const foreign_names[] = {
    "a long name.dat", "COM.DAT ",        " COM.DAT", "\xC3\xA9T\xC3\xA9.DAT",
    "CO\xC9.DAT",      "TOOLONGNAME.DAT", "A.B.C",    "A.B.DAT",
    "COM.DATA",        "COM..DAT",        ".DAT",     "COM.DAT.",
    "CO\tM.DAT",       "X.DAT\n",         "COM*.DAT", "C?M.DAT",
    "KRV\\SWDB.DAT",   ".hidden",
};

TEST(ForeignName, NeverListedNorTouched) {
  NestedDisk t;
  for (const char* name : foreign_names) t.write(name, bytes_of("foreign"));
  Names before = t.entries();
  ASSERT_EQ(before.size(), std::size(foreign_names));

  EXPECT_TRUE(t.disk.list_dat().empty());
  t.write("SRC.DAT", bytes_of("source"));
  for (const char* name : foreign_names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(t.disk.open_record(name, 4).is_open());
    EXPECT_FALSE(t.disk.open_bytes(name).is_open());
    EXPECT_FALSE(t.disk.exists(name));
    EXPECT_FALSE(t.disk.find(name).has_value());
    EXPECT_FALSE(t.disk.remove(name));
    EXPECT_FALSE(t.disk.rename(name, "NEW.DAT"));
    EXPECT_FALSE(t.disk.rename("SRC.DAT", name));
  }
  // The DOS names that the foreign ones resemble are other files.
  platform::RecordFile com = t.disk.open_record("COM.DAT", 4);
  ASSERT_TRUE(com.is_open());
  EXPECT_TRUE(com.write(1, bytes_of("mine")));
  EXPECT_TRUE(t.disk.rename("COM.DAT", "KRVCOM.DAT"));
  EXPECT_TRUE(t.disk.remove("KRVCOM.DAT"));
  EXPECT_TRUE(t.disk.remove("SRC.DAT"));

  EXPECT_EQ(t.entries(), before);
  for (const char* name : foreign_names) EXPECT_EQ(t.read(name), bytes_of("foreign")) << name;
}

TEST(ForeignName, NamesReachingOutsideAreRefused) {
  NestedDisk t;
  t.write("SRC.DAT", bytes_of("source"));
  for (const char* name : {"..", ".", "../X.DAT", "../ROOT/SRC.DAT", "/X.DAT", "sub/X.DAT",
                           "..\\X.DAT", "", "X.DAT/", "/"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(t.disk.open_record(name, 4).is_open());
    EXPECT_FALSE(t.disk.open_bytes(name).is_open());
    EXPECT_FALSE(t.disk.remove(name));
    EXPECT_FALSE(t.disk.rename("SRC.DAT", name));
    EXPECT_FALSE(t.disk.rename(name, "NEW.DAT"));
  }
  EXPECT_EQ(t.entries(), Names{"SRC.DAT"});
  EXPECT_TRUE(t.nothing_outside_root());
}

// Both threads spin until the other is there, so neither waits on a wake-up.
void start_together(std::atomic<int>& ready) {
  ready.fetch_add(1);
  while (ready.load() < 2) {
  }
}

// One rename and one exclusive create of the target, started together, many times; the
// create comes 0 to 39 microseconds later, which puts it before, during and after the
// rename (here about one round in five lands between the rename's check and the rename
// itself). The rename must never replace the file being created: whichever comes second
// fails, and both contents survive. The creator also uses another case of the name, which
// the kernel sees as another file; the rename may miss it, but still nothing is replaced.
TEST(RenameRace, NeverReplacesAFileCreatedMeanwhile) {
  constexpr int rounds = 300;
  for (const char* created_name : {"DST.DAT", "dst.dat"}) {
    SCOPED_TRACE(created_name);
    int renamed = 0;
    int created = 0;
    for (int round = 0; round < rounds; ++round) {
      NestedDisk t;
      t.write("SRC.DAT", bytes_of("source"));
      std::atomic<int> ready{0};
      bool create_done = false;
      std::thread creator([&] {
        start_together(ready);
        auto later = std::chrono::steady_clock::now() + std::chrono::microseconds(round % 40);
        while (std::chrono::steady_clock::now() < later) {
        }
        int descriptor =
            ::open((t.root / created_name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor < 0) return;
        create_done = ::write(descriptor, "creator", 7) == 7;
        ::close(descriptor);
      });
      start_together(ready);
      bool rename_done = t.disk.rename("SRC.DAT", "DST.DAT");
      creator.join();

      renamed += rename_done ? 1 : 0;
      created += create_done ? 1 : 0;
      ASSERT_EQ(t.read(rename_done ? "DST.DAT" : "SRC.DAT"), bytes_of("source"));
      if (create_done) {
        ASSERT_EQ(t.read(created_name), bytes_of("creator"));
      }
      ASSERT_EQ(t.entries().size(), static_cast<std::size_t>(1 + (create_done ? 1 : 0)));
    }
    // Under the same name exactly one of the two wins each round; under another case the
    // create always does.
    if (std::string_view(created_name) == "DST.DAT") {
      EXPECT_EQ(renamed + created, rounds) << renamed << " renames, " << created << " creates";
    } else {
      EXPECT_EQ(created, rounds);
    }
  }
}

using testing_support::FileSizeLimit;

TEST(FullDisk, WriteThatDoesNotFitFailsAndLeavesTheFileAsItWas) {
  const Bytes record_1 = bytes_of(std::string(121, '1'));
  const Bytes record_2 = bytes_of(std::string(121, '2'));
  // Room for none of the new record, and for part of it.
  for (rlim_t limit : {rlim_t{121}, rlim_t{121 + 50}}) {
    SCOPED_TRACE(limit);
    NestedDisk t;
    t.write("SWDB.DAT", record_1);
    platform::RecordFile file = t.disk.open_record("SWDB.DAT", 121);
    ASSERT_TRUE(file.is_open());
    bool second_written = true;
    bool first_rewritten = false;
    {
      FileSizeLimit full(limit);
      second_written = file.write(2, record_2);
      first_rewritten = file.write(1, record_1);
    }
    EXPECT_FALSE(second_written);
    EXPECT_TRUE(first_rewritten);
    EXPECT_NE(file.last_error(), "");
    EXPECT_EQ(t.read("SWDB.DAT"), record_1);
  }
}

// A run of records that fits only in part (an import filling the disk) used to leave the
// part that fitted, ending in a piece of a record.
TEST(FullDisk, RunThatDoesNotFitLeavesTheFileAsItWas) {
  const Bytes old_records = bytes_of(std::string(2 * 121, 'o'));
  for (std::int64_t first : {3, 2}) {
    SCOPED_TRACE(first);
    NestedDisk t;
    t.write("SWDB.DAT", old_records);
    platform::RecordFile file = t.disk.open_record("SWDB.DAT", 121);
    bool written = true;
    {
      FileSizeLimit full(121 * 4 + 50);
      written = file.write_run(first, bytes_of(std::string(121 * 4, 'n')));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(t.read("SWDB.DAT"), old_records);
  }
}

TEST(FullDisk, WriteFarBeyondTheEndLeavesNoHole) {
  NestedDisk t;
  t.write("SWDB.DAT", bytes_of("abc"));
  platform::RecordFile file = t.disk.open_record("SWDB.DAT", 121);
  bool written = true;
  {
    FileSizeLimit full(121 * 3 + 10);
    written = file.write(4, bytes_of(std::string(121, 'x')));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(t.read("SWDB.DAT"), bytes_of("abc"));
}

using testing_support::Impostor;

// Under a data file's name, anything but a regular file of the directory: every operation
// refuses it with a message naming the file, without blocking on a FIFO, without following
// a symlink (not even a dangling one, which an open that creates would follow outside),
// and without changing it. Before, linkmode wrote into whatever a symlink pointed at.
TEST(Impostor, EveryOperationRefusesItAndNamesIt) {
  for (Impostor kind : testing_support::every_impostor_kind()) {
    SCOPED_TRACE(testing_support::describe(kind));
    NestedDisk t;
    std::filesystem::path outside = t.scratch.path() / "OUTSIDE";
    std::filesystem::create_directory(outside);
    if (!testing_support::make_impostor(t.root, "COM.DAT", kind, outside)) continue;
    t.disk.take_refused();

    EXPECT_FALSE(t.disk.open_record("COM.DAT", 161).is_open());
    EXPECT_NE(platform::upper_case(t.disk.last_error()).find("COM.DAT"), std::string::npos)
        << t.disk.last_error();
    EXPECT_FALSE(t.disk.open_record("com.dat", 4).is_open());
    EXPECT_FALSE(t.disk.open_bytes("COM.DAT").is_open());
    EXPECT_FALSE(t.disk.rename("COM.DAT", "KRVCOM.DAT"));
    EXPECT_EQ(t.disk.find("COM.DAT").has_value(), kind != Impostor::case_twin);
    EXPECT_TRUE(t.disk.exists("COM.DAT"));

    EXPECT_TRUE(testing_support::outside_untouched(outside));
    EXPECT_TRUE(testing_support::impostor_kept(t.root, "COM.DAT", kind));
    EXPECT_FALSE(std::filesystem::exists(t.root / "KRVCOM.DAT"));
    // The directory's own failure is the system's; every other refusal is kept for the
    // user, once.
    if (kind != Impostor::directory) {
      Names refused = t.disk.take_refused();
      ASSERT_EQ(refused.size(), 1u);
      EXPECT_NE(platform::upper_case(refused[0]).find("COM.DAT"), std::string::npos) << refused[0];
    }
  }
}

// A FIFO that the user may only read used to block the read-only open that follows a
// refused write; checked in a child as user 65534, since root may write any FIFO.
TEST(Impostor, ReadOnlyFifoDoesNotBlock) {
  NestedDisk t;
  for (const char* name : {"COM.DAT", "SW_UPD.DBF"}) {
    ASSERT_EQ(::mkfifo((t.root / name).c_str(), 0444), 0);
  }
  testing_support::ChildResult result =
      testing_support::run_in_child(testing_support::Privilege::dropped, t.scratch.path(), [&t] {
        EXPECT_FALSE(t.disk.open_record("COM.DAT", 161).is_open());
        EXPECT_EQ(t.disk.last_error(), "COM.DAT is a FIFO, not a regular file");
        EXPECT_FALSE(t.disk.open_bytes("SW_UPD.DBF").is_open());
      });
  if (result.skipped) GTEST_SKIP() << result.reason;
  EXPECT_TRUE(result.passed) << result.reason;
  EXPECT_EQ(t.entries(), (Names{"COM.DAT", "SW_UPD.DBF"}));
}

TEST(Impostor, ListingNamesTwinsOnce) {
  NestedDisk t;
  t.write("KRVCOM.DAT", config_bytes);
  t.write("krvcom.dat", config_bytes);
  EXPECT_EQ(t.disk.list_dat(), Names{"KRVCOM.DAT"});
  EXPECT_FALSE(t.disk.remove("KRVCOM.DAT"));
  EXPECT_EQ(t.entries(), (Names{"KRVCOM.DAT", "krvcom.dat"}));
}

// A rebuild: the new version is written beside the old one, which stays as it is until
// the commit replaces it in one rename; the old file's permissions go to the new one.
TEST(Replacement, OldFileStaysUntilTheCommitReplacesIt) {
  NestedDisk t;
  t.write("swdb.dat", bytes_of(std::string(121, 'o')));
  std::filesystem::permissions(t.root / "swdb.dat", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
  platform::RecordFile replacement = t.disk.create_replacement("SWDB.DAT", 121);
  ASSERT_TRUE(replacement.is_open());
  ASSERT_TRUE(replacement.write_run(1, bytes_of(std::string(242, 'n'))));
  EXPECT_EQ(t.entries(), (Names{"SWDB.DAT.new", "swdb.dat"}));
  EXPECT_EQ(t.read("swdb.dat"), bytes_of(std::string(121, 'o')));
  EXPECT_TRUE(t.disk.list_dat() == Names{"SWDB.DAT"});
  ASSERT_TRUE(t.disk.commit_replacement(replacement, "SWDB.DAT", {}));
  EXPECT_EQ(t.entries(), Names{"swdb.dat"});
  EXPECT_EQ(t.read("swdb.dat"), bytes_of(std::string(242, 'n')));
  EXPECT_EQ(std::filesystem::status(t.root / "swdb.dat").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(Replacement, LeftoverOfAnInterruptedRebuildIsRemoved) {
  NestedDisk t;
  t.write("SWDB.DAT", bytes_of("old"));
  t.write("SWDB.DAT.new", bytes_of("half a new database"));
  EXPECT_TRUE(t.disk.remove_replacement("SWDB.DAT"));
  EXPECT_EQ(t.entries(), Names{"SWDB.DAT"});
  EXPECT_TRUE(t.disk.remove_replacement("SWDB.DAT"));
  // A new rebuild starts empty, whatever was left.
  t.write("SWDB.DAT.new", bytes_of("half a new database"));
  platform::RecordFile replacement = t.disk.create_replacement("SWDB.DAT", 121);
  ASSERT_TRUE(replacement.is_open());
  EXPECT_TRUE(t.read("SWDB.DAT.new").empty());
}

// A crash between the rename of the new version and the deletion of what it makes
// obsolete: the next start deletes the old database's index. A crash before the rename:
// the unfinished new version goes, and the index stays with the old database.
TEST(Replacement, CrashAroundTheRenameIsSetRight) {
  for (bool renamed : {true, false}) {
    SCOPED_TRACE(renamed);
    NestedDisk t;
    t.write("SWDB.DAT", bytes_of(renamed ? "new" : "old"));
    t.write("INDX.DAT", bytes_of("index of the old database"));
    if (!renamed) t.write("SWDB.DAT.new", bytes_of("new"));
    t.write("SWDB.DAT.obsolete", bytes_of("INDX.DAT\n"));
    EXPECT_TRUE(t.disk.finish_replacement("SWDB.DAT"));
    EXPECT_EQ(t.entries(), renamed ? Names{"SWDB.DAT"} : (Names{"INDX.DAT", "SWDB.DAT"}));
  }
}

// No replacement is committed over case twins: it is removed and both stay.
TEST(Replacement, TwinsAreNotReplaced) {
  NestedDisk t;
  t.write("SWDB.DAT", bytes_of("upper"));
  t.write("swdb.dat", bytes_of("lower"));
  platform::RecordFile replacement = t.disk.create_replacement("SWDB.DAT", 121);
  ASSERT_TRUE(replacement.write_run(1, bytes_of(std::string(121, 'n'))));
  EXPECT_FALSE(t.disk.commit_replacement(replacement, "SWDB.DAT", {"INDX.DAT"}));
  EXPECT_EQ(t.entries(), (Names{"SWDB.DAT", "swdb.dat"}));
  EXPECT_EQ(t.read("SWDB.DAT"), bytes_of("upper"));
  EXPECT_EQ(t.read("swdb.dat"), bytes_of("lower"));
}

// An obsolete file that cannot be deleted (here a directory of its name, which no
// operation removes) keeps the note: the next start deletes the file once it can.
TEST(Replacement, ObsoleteFileThatStaysKeepsTheNote) {
  NestedDisk t;
  t.write("SWDB.DAT", bytes_of("old"));
  std::filesystem::create_directory(t.root / "INDX.DAT");
  platform::RecordFile replacement = t.disk.create_replacement("SWDB.DAT", 121);
  ASSERT_TRUE(replacement.write_run(1, bytes_of(std::string(121, 'n'))));
  EXPECT_TRUE(t.disk.commit_replacement(replacement, "SWDB.DAT", {"INDX.DAT"}));
  EXPECT_EQ(t.entries(), (Names{"INDX.DAT", "SWDB.DAT", "SWDB.DAT.obsolete"}));
  EXPECT_FALSE(t.disk.finish_replacement("SWDB.DAT"));
  EXPECT_EQ(t.entries(), (Names{"INDX.DAT", "SWDB.DAT", "SWDB.DAT.obsolete"}));
  std::filesystem::remove(t.root / "INDX.DAT");
  t.write("INDX.DAT", bytes_of("index of the old database"));
  EXPECT_TRUE(t.disk.finish_replacement("SWDB.DAT"));
  EXPECT_EQ(t.entries(), Names{"SWDB.DAT"});
  EXPECT_EQ(t.read("SWDB.DAT"), bytes_of(std::string(121, 'n')));
}

// Anything but a regular file under a work file's name is neither opened (a FIFO would
// block the open) nor replaced nor removed: each operation fails, naming it.
TEST(WorkFile, OnlyRegularFilesAreTaken) {
  using testing_support::Impostor;
  for (Impostor kind : {Impostor::fifo, Impostor::directory, Impostor::dangling_symlink,
                        Impostor::symlink_outside}) {
    for (const char* name : {"SET-SWAP.intent", "SWDB.DAT.obsolete"}) {
      SCOPED_TRACE(testing_support::describe(kind) + " " + name);
      NestedDisk t;
      std::filesystem::path outside = t.scratch.path() / "OUTSIDE";
      std::filesystem::create_directory(outside);
      ASSERT_TRUE(testing_support::make_impostor(t.root, name, kind, outside));
      platform::WorkFileText read = t.disk.read_work_file(name);
      EXPECT_EQ(read.presence, platform::Presence::unknown);
      EXPECT_NE(t.disk.last_error().find(name), std::string::npos) << t.disk.last_error();
      EXPECT_FALSE(t.disk.write_work_file(name, "text"));
      EXPECT_NE(t.disk.last_error().find(name), std::string::npos) << t.disk.last_error();
      EXPECT_FALSE(t.disk.remove_work_file(name));
      EXPECT_TRUE(testing_support::impostor_kept(t.root, name, kind));
      EXPECT_TRUE(testing_support::outside_untouched(outside));
    }
  }
}

TEST(WorkFile, OnlyNamesThatAreNoDosNames) {
  NestedDisk t;
  EXPECT_TRUE(t.disk.write_work_file("SET-SWAP.intent", "text"));
  EXPECT_EQ(t.disk.read_work_file("SET-SWAP.intent").text, "text");
  EXPECT_TRUE(t.disk.list_dat().empty());
  for (const char* name : {"COM.DAT", "../X.intent", "", ".", ".."}) {
    EXPECT_FALSE(t.disk.write_work_file(name, "text")) << name;
  }
  EXPECT_TRUE(t.disk.remove_work_file("SET-SWAP.intent"));
  EXPECT_EQ(t.disk.read_work_file("SET-SWAP.intent").presence, platform::Presence::absent);
  EXPECT_TRUE(t.entries().empty());
  EXPECT_TRUE(t.nothing_outside_root());
}

}  // namespace
