#include "platform/disk.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <utility>

#include "platform/system_io.hpp"
#include "platform/text.hpp"

namespace platform {
namespace {

std::string errno_text(std::string_view what) {
  return std::string(what) + ": " + std::strerror(errno);
}
// A refusal is the reason of the failure and is also kept for the user, once per text.
void refuse(std::string& reason, std::vector<std::string>& refused, std::string text) {
  reason = text;
  if (std::find(refused.begin(), refused.end(), text) == refused.end()) {
    refused.push_back(std::move(text));
  }
}

// Writes the bytes at the offset; a write that fails part way (a full disk) is undone: the
// old bytes it covered go back and the file is cut to its old size.
bool write_or_undo(int descriptor, std::span<const std::uint8_t> bytes, std::int64_t offset,
                   const FailureReason& reason) {
  struct stat before {};
  std::vector<std::uint8_t> old_bytes(bytes.size());
  ssize_t old_length = -1;
  if (file_status(descriptor, before)) {
    old_length = read_at(descriptor, old_bytes.data(), old_bytes.size(), offset);
  }
  if (old_length < 0) {
    reason.note(errno_text("write"));
    return false;
  }
  if (!write_all_at(descriptor, bytes.data(), bytes.size(), offset)) {
    reason.note(errno_text("write"));
    // The failure is reported either way; undoing it is all that is left to try.
    write_all_at(descriptor, old_bytes.data(), static_cast<std::size_t>(old_length), offset);
    truncate_file(descriptor, before.st_size);
    return false;
  }
  return true;
}

bool is_dos_character(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != 0;
}

const char* kind_of_file(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

// Refuses, with errno EINVAL, anything of the name but a regular file.
bool is_regular_or_refuse(std::string& reason, std::vector<std::string>& refused, mode_t mode,
                          const std::string& entry) {
  if (S_ISREG(mode)) return true;
  refuse(reason, refused, entry + " is " + kind_of_file(mode) + ", not a regular file");
  errno = EINVAL;
  return false;
}

// The entries that stand for a DOS name: normally one or none; two or more are twins
// that differ only in case, and no operation guesses between them.
// A directory that cannot be read (EIO, EMFILE, ENOMEM) gives a failed lookup, which is
// never taken for a missing file: `error` keeps its errno.
struct Lookup {
  std::optional<std::string> entry;
  std::optional<std::string> twin;
  int error = 0;
};

Lookup look_up(const std::filesystem::path& root, std::string_view name) {
  Lookup found;
  if (!is_dos_name(name)) return found;
  std::string wanted = upper_case(name);
  DirectoryEntries entries = directory_entries(root.string());
  if (entries.error != 0) {
    found.error = entries.error;
    return found;
  }
  for (const std::string& entry_name : entries.names) {
    if (!is_dos_name(entry_name) || upper_case(entry_name) != wanted) continue;
    if (found.entry) {
      found.twin = entry_name;
    } else {
      found.entry = entry_name;
    }
  }
  return found;
}

// False, with the reason, for a lookup that failed.
bool is_known_or_note(std::string& reason, const Lookup& found) {
  if (found.error == 0) return true;
  reason = std::string("read directory: ") + std::strerror(found.error);
  errno = found.error;
  return false;
}

// False, refusing, for twins.
bool is_single_or_refuse(std::string& reason, std::vector<std::string>& refused,
                         const Lookup& found) {
  if (!found.twin) return true;
  refuse(reason, refused,
         *found.entry + " and " + *found.twin + " differ only in case; neither is used");
  errno = EINVAL;
  return false;
}

// The work files of the new version of `name` and of its note of obsolete files.
std::string replacement_name(std::string_view name) {
  return upper_case(name) + std::string(replacement_suffix);
}
std::string obsolete_note_name(std::string_view name) {
  return upper_case(name) + std::string(obsolete_note_suffix);
}

// True when an open failed because the file may only be read (its permissions, a
// read-only file system).
bool is_read_only_refusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

void FailureReason::note(std::string text) const {
  if (disk_text_) *disk_text_ = text;
  text_ = std::move(text);
}

bool is_dos_name(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
  if (dot != std::string_view::npos && extension.empty()) return false;
  auto all_dos = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(),
                       [](char c) { return is_dos_character(static_cast<unsigned char>(c)); });
  };
  return all_dos(base) && all_dos(extension);
}

RecordFile::RecordFile(int descriptor, int record_length, int write_refusal)
    : descriptor_(descriptor), record_length_(record_length), write_refusal_(write_refusal) {}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : descriptor_(other.descriptor_),
      record_length_(other.record_length_),
      write_refusal_(other.write_refusal_),
      reason_(std::move(other.reason_)) {
  other.descriptor_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    descriptor_ = other.descriptor_;
    record_length_ = other.record_length_;
    write_refusal_ = other.write_refusal_;
    reason_ = std::move(other.reason_);
    other.descriptor_ = -1;
  }
  return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::close() { close_descriptor(descriptor_); }

bool RecordFile::sync() {
  if (!is_open() || !sync_file(descriptor_)) {
    reason_.note(errno_text("sync"));
    return false;
  }
  return true;
}

// A file opened for reading only says why it may not be written, in the words of the
// open that refused it, rather than the bad descriptor that the write would report.
bool RecordFile::refuses_write() const {
  if (write_refusal_ == 0) return false;
  reason_.note(std::string("write: ") + std::strerror(write_refusal_));
  return true;
}

bool RecordFile::read(std::int64_t record, std::vector<std::uint8_t>& bytes) const {
  if (!is_open() || record < 1) {
    reason_.note("record file not open or bad record number");
    return false;
  }
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(record_length_), 0);
  if (read_at(descriptor_, buffer.data(), buffer.size(), (record - 1) * record_length_) < 0) {
    reason_.note(errno_text("read"));
    return false;
  }
  bytes = std::move(buffer);
  return true;
}

bool RecordFile::write(std::int64_t record, std::span<const std::uint8_t> bytes) {
  if (!is_open() || record < 1 || bytes.size() != static_cast<std::size_t>(record_length_)) {
    reason_.note("record file not open, bad record number or record length");
    return false;
  }
  if (refuses_write()) return false;
  return write_or_undo(descriptor_, bytes, (record - 1) * record_length_, reason_);
}

bool RecordFile::write_run(std::int64_t first_record, std::span<const std::uint8_t> bytes) {
  auto length = static_cast<std::size_t>(record_length_);
  if (!is_open() || first_record < 1 || length == 0 || bytes.empty() ||
      bytes.size() % length != 0) {
    reason_.note("record file not open, bad record number or not whole records");
    return false;
  }
  if (refuses_write()) return false;
  return write_or_undo(descriptor_, bytes, (first_record - 1) * record_length_, reason_);
}

ByteFile::ByteFile(int descriptor) : descriptor_(descriptor) {}

ByteFile::ByteFile(ByteFile&& other) noexcept
    : descriptor_(other.descriptor_), reason_(std::move(other.reason_)) {
  other.descriptor_ = -1;
}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    close();
    descriptor_ = other.descriptor_;
    reason_ = std::move(other.reason_);
    other.descriptor_ = -1;
  }
  return *this;
}

ByteFile::~ByteFile() { close(); }

void ByteFile::close() { close_descriptor(descriptor_); }

std::size_t ByteFile::read(std::int64_t offset, std::span<std::uint8_t> out) const {
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  if (!is_open() || offset < 0) return 0;
  ssize_t got = read_at(descriptor_, out.data(), out.size(), offset);
  if (got < 0) {
    reason_.note(errno_text("read"));
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return 0;
  }
  return static_cast<std::size_t>(got);
}

std::int64_t ByteFile::size() const {
  struct stat info {};
  if (!is_open() || !file_status(descriptor_, info)) return 0;
  return info.st_size;
}

Disk::Disk(std::filesystem::path root) : root_(std::move(root)), lock_(root_) {}

void Disk::note_errno(std::string_view what) const { *last_error_ = errno_text(what); }

std::vector<std::string> Disk::take_refused() { return std::exchange(refused_, {}); }

template <typename File>
File Disk::reporting_here(File file) const {
  file.reason_ = FailureReason(last_error_);
  if (!file.is_open()) file.reason_.note(*last_error_);
  return file;
}

std::optional<std::string> Disk::find(std::string_view name) const {
  Lookup found = look_up(root_, name);
  if (!is_known_or_note(*last_error_, found) ||
      !is_single_or_refuse(*last_error_, refused_, found)) {
    return std::nullopt;
  }
  return found.entry;
}

int Disk::open_created(std::string_view name, int flags) {
  if (!is_dos_name(name)) {
    *last_error_ = "invalid DOS file name: " + std::string(name);
    return -1;
  }
  Lookup found = look_up(root_, name);
  if (!is_known_or_note(*last_error_, found) ||
      !is_single_or_refuse(*last_error_, refused_, found)) {
    return -1;
  }
  std::string entry = found.entry.value_or(upper_case(name));
  std::string path = (root_ / entry).string();
  // Devices are not opened at all (an open may rewind a tape); a directory is left to the
  // open, which fails on it with the system's own reason. The flags close the race with
  // an entry replaced meanwhile: no symlink is followed (not even a dangling one, which
  // O_CREAT would create outside the directory), and a FIFO does not block the open.
  struct stat info {};
  if (found.entry && link_status(path, info) && !S_ISDIR(info.st_mode) &&
      !is_regular_or_refuse(*last_error_, refused_, info.st_mode, entry)) {
    return -1;
  }
  int descriptor =
      open_file(path, flags | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (descriptor < 0) {
    int error = errno;
    if (error == ELOOP) {
      refuse(*last_error_, refused_, entry + " is a symbolic link, not a regular file");
    } else {
      note_errno(entry);
    }
    errno = error;
    return -1;
  }
  if (!file_status(descriptor, info) ||
      !is_regular_or_refuse(*last_error_, refused_, info.st_mode, entry)) {
    close_descriptor(descriptor);
    errno = EINVAL;
    return -1;
  }
  control_descriptor(descriptor, F_SETFL, control_descriptor(descriptor, F_GETFL, 0) & ~O_NONBLOCK);
  return descriptor;
}

RecordFile Disk::open_record(std::string_view name, int record_length) {
  if (record_length <= 0) return reporting_here(RecordFile());
  int descriptor = open_created(name, O_RDWR);
  if (descriptor >= 0) return reporting_here(RecordFile(descriptor, record_length));
  // A file that may only be read (its permissions, a read-only file system) is opened for
  // reading; every write through it then fails and changes nothing.
  int refusal = errno;
  if (!is_read_only_refusal(refusal)) return reporting_here(RecordFile());
  descriptor = open_created(name, O_RDONLY);
  if (descriptor < 0) return reporting_here(RecordFile());
  return reporting_here(RecordFile(descriptor, record_length, refusal));
}

ByteFile Disk::open_bytes(std::string_view name) {
  // Read access is all that is needed; the file is created, empty, when it is missing.
  int descriptor = open_created(name, O_RDWR);
  int refusal = errno;
  if (descriptor < 0 && is_read_only_refusal(refusal)) {
    descriptor = open_created(name, O_RDONLY);
  }
  if (descriptor < 0) return reporting_here(ByteFile());
  return reporting_here(ByteFile(descriptor));
}

bool Disk::exists(std::string_view name) const { return presence(name) == Presence::present; }

Presence Disk::presence(std::string_view name) const {
  Lookup found = look_up(root_, name);
  if (!is_known_or_note(*last_error_, found)) return Presence::unknown;
  return found.entry ? Presence::present : Presence::absent;
}

bool Disk::remove(std::string_view name) {
  Lookup found = look_up(root_, name);
  if (!is_known_or_note(*last_error_, found)) return false;
  if (!found.entry) {
    *last_error_ = std::string(name) + ": no such file";
    return false;
  }
  if (!is_single_or_refuse(*last_error_, refused_, found) ||
      !is_regular_entry_or_refuse(*found.entry)) {
    return false;
  }
  if (!unlink_path((root_ / *found.entry).string())) {
    note_errno(*found.entry);
    return false;
  }
  return true;
}

bool Disk::rename(std::string_view from, std::string_view to) {
  Lookup source = look_up(root_, from);
  if (!is_known_or_note(*last_error_, source)) return false;
  if (!source.entry || !is_dos_name(to)) {
    *last_error_ = std::string(from) + " -> " + std::string(to) + ": no such file or invalid name";
    return false;
  }
  if (!is_single_or_refuse(*last_error_, refused_, source)) return false;
  if (!is_regular_entry_or_refuse(*source.entry)) return false;
  std::string from_path = (root_ / *source.entry).string();
  Presence target = presence(to);
  if (target == Presence::unknown) return false;
  if (target == Presence::present) {
    *last_error_ = std::string(to) + ": file exists";
    return false;
  }
  std::string to_path = (root_ / upper_case(to)).string();
  // The kernel's no-replace rename closes the race with a file created after the check;
  // where the file system lacks it, a hard link followed by an unlink does the same.
  if (rename_without_replacing(from_path, to_path)) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    note_errno(*source.entry);
    return false;
  }
  if (!link_path(from_path, to_path)) {
    note_errno(*source.entry);
    return false;
  }
  unlink_path(from_path);
  return true;
}

std::vector<std::string> Disk::list_dat() const {
  std::vector<std::string> names;
  // What could be read of the directory is listed.
  for (const std::string& entry_name : directory_entries(root_.string()).names) {
    if (!is_dos_name(entry_name)) continue;
    std::string name = upper_case(entry_name);
    // Twins are listed once, under the one name they share.
    if (name.size() > 4 && name.ends_with(".DAT") &&
        std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
    }
  }
  return names;
}

bool Disk::is_regular_entry_or_refuse(const std::string& entry) const {
  struct stat info {};
  if (!link_status((root_ / entry).string(), info)) {
    note_errno(entry);
    return false;
  }
  return is_regular_or_refuse(*last_error_, refused_, info.st_mode, entry);
}

std::string Disk::work_path(std::string_view name) const {
  if (name.empty() || is_dos_name(name) || name == "." || name == ".." ||
      name.find('/') != std::string_view::npos) {
    return "";
  }
  return (root_ / std::string(name)).string();
}

bool Disk::sync_directory() {
  int descriptor = open_file(root_.string(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0644);
  bool synced = descriptor >= 0 && sync_file(descriptor);
  if (!synced) note_errno("sync directory");
  close_descriptor(descriptor);
  return synced;
}

RecordFile Disk::create_replacement(std::string_view name, int record_length) {
  if (!is_dos_name(name) || record_length <= 0) {
    *last_error_ = "invalid DOS file name: " + std::string(name);
    return reporting_here(RecordFile());
  }
  std::string path = work_path(replacement_name(name));
  remove_replacement(name);
  int descriptor =
      open_file(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor < 0) {
    note_errno(replacement_name(name));
    return reporting_here(RecordFile());
  }
  // The new version gets the permissions of the file it is to replace.
  struct stat old_file {};
  std::optional<std::string> old_entry = look_up(root_, name).entry;
  if (old_entry && link_status((root_ / *old_entry).string(), old_file) &&
      S_ISREG(old_file.st_mode)) {
    change_mode(descriptor, old_file.st_mode & 07777);
  }
  return reporting_here(RecordFile(descriptor, record_length));
}

bool Disk::commit_replacement(RecordFile& replacement, std::string_view name,
                              const std::vector<std::string>& obsolete) {
  std::string path = work_path(replacement_name(name));
  std::string note = obsolete_note_name(name);
  bool synced = replacement.sync();
  replacement.close();
  Lookup target = look_up(root_, name);
  std::string note_text;
  for (const std::string& file : obsolete) note_text += file + "\n";
  if (!synced || path.empty() || !is_known_or_note(*last_error_, target) ||
      !is_single_or_refuse(*last_error_, refused_, target) ||
      (target.entry && !is_regular_entry_or_refuse(*target.entry)) ||
      !write_work_file(note, note_text)) {
    remove_replacement(name);
    return false;
  }
  std::string entry = target.entry.value_or(upper_case(name));
  if (!rename_path(path, (root_ / entry).string())) {
    note_errno(entry);
    remove_replacement(name);
    remove_work_file(note);
    return false;
  }
  // The rename is done; what follows is reported when it fails, never undone. The note
  // stays until every obsolete file is gone: the next start deletes what is left.
  sync_directory();
  if (remove_all_present(obsolete)) remove_work_file(note);
  return true;
}

bool Disk::finish_replacement(std::string_view name) {
  std::string note = obsolete_note_name(name);
  WorkFileText obsolete = read_work_file(note);
  if (obsolete.presence == Presence::unknown) return false;
  std::string path = work_path(replacement_name(name));
  struct stat info {};
  bool renamed = obsolete.presence == Presence::present && !link_status(path, info);
  if (renamed) {
    std::vector<std::string> files;
    std::istringstream lines(obsolete.text);
    for (std::string file; std::getline(lines, file);) files.push_back(file);
    if (!remove_all_present(files)) return false;
  }
  return remove_replacement(name) && remove_work_file(note);
}

bool Disk::remove_all_present(const std::vector<std::string>& names) {
  bool removed = true;
  for (const std::string& file : names) {
    Presence there = presence(file);
    if (there == Presence::unknown || (there == Presence::present && !remove(file))) {
      removed = false;
    }
  }
  return removed;
}

bool Disk::is_regular_work_file_or_absent(const std::string& path, std::string_view name) const {
  struct stat info {};
  if (!link_status(path, info)) {
    if (errno == ENOENT) return true;
    note_errno(name);
    return false;
  }
  return is_regular_or_refuse(*last_error_, refused_, info.st_mode, std::string(name));
}

bool Disk::remove_replacement(std::string_view name) {
  if (!is_dos_name(name)) return false;
  std::string path = work_path(replacement_name(name));
  if (!is_regular_work_file_or_absent(path, replacement_name(name))) return false;
  return unlink_path(path) || errno == ENOENT;
}

bool Disk::write_work_file(std::string_view name, std::string_view text) {
  std::string path = work_path(name);
  if (path.empty() || !is_regular_work_file_or_absent(path, name)) return false;
  // Opened as every data file is: a FIFO or device put there meanwhile neither blocks the
  // open nor is written.
  int descriptor = open_file(
      path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor < 0) {
    note_errno(name);
    return false;
  }
  struct stat info {};
  if (!file_status(descriptor, info) ||
      !is_regular_or_refuse(*last_error_, refused_, info.st_mode, std::string(name))) {
    close_descriptor(descriptor);
    return false;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  bool written = write_all_at(descriptor, bytes, text.size(), 0) && sync_file(descriptor);
  if (!written) note_errno(name);
  close_descriptor(descriptor);
  if (!written || !sync_directory()) {
    unlink_path(path);
    return false;
  }
  return true;
}

WorkFileText Disk::read_work_file(std::string_view name) const {
  constexpr std::size_t largest_work_file = 64 * 1024;
  std::string path = work_path(name);
  if (path.empty()) return {};
  int descriptor = open_file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor < 0) {
    if (errno == ENOENT) return {};
    if (errno == ELOOP) {
      refuse(*last_error_, refused_, std::string(name) + " is a symbolic link, not a regular file");
    } else {
      note_errno(name);
    }
    return {Presence::unknown, ""};
  }
  WorkFileText read{Presence::unknown, ""};
  struct stat info {};
  if (!file_status(descriptor, info)) {
    note_errno(name);
  } else if (is_regular_or_refuse(*last_error_, refused_, info.st_mode, std::string(name))) {
    std::string bytes(std::min(static_cast<std::size_t>(info.st_size), largest_work_file), '\0');
    ssize_t got =
        read_at(descriptor, reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), 0);
    if (got < 0) {
      note_errno(name);
    } else {
      read = {Presence::present, bytes.substr(0, static_cast<std::size_t>(got))};
    }
  }
  close_descriptor(descriptor);
  return read;
}

bool Disk::remove_work_file(std::string_view name) {
  std::string path = work_path(name);
  if (path.empty() || !is_regular_work_file_or_absent(path, name)) return false;
  // What was done while the file stood is on the disk before the file goes.
  if (!sync_directory()) return false;
  if (!unlink_path(path) && errno != ENOENT) {
    note_errno(name);
    return false;
  }
  return sync_directory();
}

}  // namespace platform
