#pragma once
// The current directory as the programs see it: DOS file names compared without regard
// to case, random-access record files, byte reads at an offset, deletion, renames that
// never replace, and the listing of *.DAT. Every operation says whether it worked and
// changes nothing when it did not. Only regular files are opened: a symlink, FIFO, device
// or directory under a data file's name is refused, and so is a name that two entries
// answer to (SWDB.DAT beside swdb.dat).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/directory_lock.hpp"
#include "platform/dos_names.hpp"
#include "platform/replacement.hpp"

namespace platform {

// The work files of the suite beside the data files. Their names are no DOS names, so no
// data-file operation, no *.DAT listing and no list of data sets ever takes them.
// A file being rebuilt is written under its name followed by this ("SWDB.DAT.new").
constexpr std::string_view replacement_suffix = fixed_replacement_suffix;
// While the new version replaces the old one, the files that it makes obsolete are noted
// under its name followed by this ("SWDB.DAT.obsolete").
constexpr std::string_view obsolete_note_suffix = ".obsolete";

// Why the last failing operation of a file failed, in the platform's words ("write: No
// space left on device"). A file opened by a disk also leaves the reason with that disk,
// whose reason is then the one of the last failure of all its work.
class FailureReason {
 public:
  FailureReason() = default;
  explicit FailureReason(std::shared_ptr<std::string> disk_text)
      : disk_text_(std::move(disk_text)) {}

  const std::string& text() const { return text_; }
  void note(std::string text) const;

 private:
  mutable std::string text_;
  std::shared_ptr<std::string> disk_text_;
};

// A file opened with a fixed record length; records count from 1.
class RecordFile {
 public:
  RecordFile() = default;
  // `write_refusal` is why the file was opened for reading only (an errno value), 0 when
  // it may be written.
  RecordFile(int descriptor, int record_length, int write_refusal = 0);
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  bool is_open() const { return descriptor_ >= 0; }
  int record_length() const { return record_length_; }
  // Fills `bytes` (resized to the record length) with the record; what lies beyond the
  // end of the file reads as zero bytes. False, with `bytes` unchanged, when the file is
  // not open or the read fails.
  bool read(std::int64_t record, std::vector<std::uint8_t>& bytes) const;
  // Writes exactly one record; writing beyond the end extends the file.
  bool write(std::int64_t record, std::span<const std::uint8_t> bytes);
  // Writes consecutive whole records from `first_record` on in one operation (a rebuilt
  // database of 100,000 records); the size of `bytes` must be a multiple of the record
  // length.
  bool write_run(std::int64_t first_record, std::span<const std::uint8_t> bytes);
  // Puts what was written on the disk itself (fsync).
  bool sync();
  void close();
  // Why the last failing read, write or sync of this file failed; for a file whose open
  // failed, why the open did.
  const std::string& last_error() const { return reason_.text(); }

 private:
  friend class Disk;
  bool refuses_write() const;

  int descriptor_ = -1;
  int record_length_ = 0;
  int write_refusal_ = 0;
  FailureReason reason_;
};

// A file opened for reading bytes at an offset (the dBASE update files).
class ByteFile {
 public:
  ByteFile() = default;
  explicit ByteFile(int descriptor);
  ByteFile(ByteFile&& other) noexcept;
  ByteFile& operator=(ByteFile&& other) noexcept;
  ByteFile(const ByteFile&) = delete;
  ByteFile& operator=(const ByteFile&) = delete;
  ~ByteFile();

  bool is_open() const { return descriptor_ >= 0; }
  // Reads out.size() bytes from `offset`; bytes beyond the end of the file are set to
  // zero. Returns how many bytes the file really held there.
  std::size_t read(std::int64_t offset, std::span<std::uint8_t> out) const;
  std::int64_t size() const;
  void close();
  // Why the last failing read of this file failed; for a file whose open failed, why the
  // open did.
  const std::string& last_error() const { return reason_.text(); }

 private:
  friend class Disk;

  int descriptor_ = -1;
  FailureReason reason_;
};

// Whether a file of a name is there. `unknown` when the directory or the file could not be
// read (EIO, EMFILE, ENOMEM, or no regular file there): never taken for "no such file".
enum class Presence { absent, present, unknown };

// What read_work_file found: the text of a work file that is there.
struct WorkFileText {
  Presence presence = Presence::absent;
  std::string text;
};

class Disk {
 public:
  explicit Disk(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // Why the last failing operation of this disk, or of a file it opened, failed, in the
  // platform's words ("No such file or directory", "invalid DOS file name: A/B").
  const std::string& last_error() const { return *last_error_; }
  // Puts back an earlier reason: a caller that set right what failed reports the failure.
  void note_failure(std::string reason) { *last_error_ = std::move(reason); }
  // The files this disk refused since the last call, one line each ("COM.DAT is a symbolic
  // link, not a regular file"); the terminal shows them on standard error when the
  // program ends.
  std::vector<std::string> take_refused();

  // Opens for random access; a missing file is created empty (with the upper-case name).
  // A file that may be read but not written is opened for reading only, and writes through
  // it fail. The result is not open when the name is no DOS name or the open fails. A file
  // opened here, open or not, leaves the reasons of its failures with this disk too.
  RecordFile open_record(std::string_view name, int record_length);
  // Opens for byte reads; a missing file is created empty, as the record open does.
  ByteFile open_bytes(std::string_view name);

  // True when a file of the name is there; false also when the lookup failed.
  bool exists(std::string_view name) const;
  // The same with a failed lookup told apart (last_error() says why).
  Presence presence(std::string_view name) const;
  bool remove(std::string_view name);
  // Fails, changing nothing, when the source is missing or any file of the target name
  // exists; it never replaces a file, also not in a race.
  bool rename(std::string_view from, std::string_view to);
  // Names matching *.DAT, in upper case, in the order the directory gives them.
  std::vector<std::string> list_dat() const;
  // The name of the directory entry that `name` stands for, if there is exactly one.
  std::optional<std::string> find(std::string_view name) const;

  // A rebuild: the new version of the data file `name` is written into a file of its own,
  // "NAME.new", which starts empty (a leftover of an interrupted rebuild is removed first).
  RecordFile create_replacement(std::string_view name, int record_length);
  // Syncs the new version and notes, in a synced work file, the files that it makes
  // obsolete (the index of the old database); then renames it over `name` (the one rename
  // that replaces a file), syncs the directory and deletes the obsolete files and the
  // note. When that fails before the rename, the new version is removed and every file
  // stays as it was.
  bool commit_replacement(RecordFile& replacement, std::string_view name,
                          const std::vector<std::string>& obsolete);
  // Sets right what a crash left of a replacement: before its rename, the unfinished new
  // version is removed; after it, the obsolete files are deleted. False when a leftover
  // cannot be removed.
  bool finish_replacement(std::string_view name);
  // Removes "NAME.new"; true when there was none.
  bool remove_replacement(std::string_view name);

  // Work files (names that are no DOS names, without a path separator): written whole and
  // synced together with the directory, read whole, and removed only once the directory
  // is synced (so that what was done while the file stood cannot be lost after it). Only
  // regular files are taken: anything else under a work file's name is refused, naming it.
  bool write_work_file(std::string_view name, std::string_view text);
  WorkFileText read_work_file(std::string_view name) const;
  bool remove_work_file(std::string_view name);

  // The lock of the data directory for a program that changes files (see DirectoryLock).
  DirectoryLock& lock() { return lock_; }

 private:
  int open_created(std::string_view name, int flags);
  // Refuses, naming it, a directory entry that is no regular file (renames, deletions and
  // replacements move or remove only regular files).
  bool is_regular_entry_or_refuse(const std::string& entry) const;
  std::string work_path(std::string_view name) const;
  // True when the work file at `path` is a regular file or not there; refuses anything else.
  bool is_regular_work_file_or_absent(const std::string& path, std::string_view name) const;
  // Removes those of the files that are there; false when one stays or cannot be looked up.
  bool remove_all_present(const std::vector<std::string>& names);
  bool sync_directory();
  void note_errno(std::string_view what) const;
  // A file opened here, which then reports its failures here too.
  template <typename File>
  File reporting_here(File file) const;

  std::filesystem::path root_;
  DirectoryLock lock_;
  // Shared with the files opened here, which leave the reasons of their failures in it.
  std::shared_ptr<std::string> last_error_ = std::make_shared<std::string>();
  mutable std::vector<std::string> refused_;
};

}  // namespace platform
