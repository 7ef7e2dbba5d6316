#include "platform/disk.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>

#include "platform/system_io.hpp"
#include "platform/text.hpp"

namespace platform {
namespace {

std::string last_error_text;

void note_error(std::string text) { last_error_text = std::move(text); }
void note_errno(std::string_view what) {
  note_error(std::string(what) + ": " + std::strerror(errno));
}

// Writes the bytes at the offset; a write that fails part way (a full disk) is undone: the
// old bytes it covered go back and the file is cut to its old size.
bool write_or_undo(int descriptor, std::span<const std::uint8_t> bytes, std::int64_t offset) {
  struct stat before {};
  std::vector<std::uint8_t> old_bytes(bytes.size());
  ssize_t old_length = -1;
  if (::fstat(descriptor, &before) == 0) {
    old_length = read_at(descriptor, old_bytes.data(), old_bytes.size(), offset);
  }
  if (old_length < 0) {
    note_errno("write");
    return false;
  }
  if (!write_all_at(descriptor, bytes.data(), bytes.size(), offset)) {
    note_errno("write");
    // The failure is reported either way; undoing it is all that is left to try.
    write_all_at(descriptor, old_bytes.data(), static_cast<std::size_t>(old_length), offset);
    std::ignore = ::ftruncate(descriptor, before.st_size);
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

}  // namespace

std::string last_disk_error() { return last_error_text; }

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
      write_refusal_(other.write_refusal_) {
  other.descriptor_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    descriptor_ = other.descriptor_;
    record_length_ = other.record_length_;
    write_refusal_ = other.write_refusal_;
    other.descriptor_ = -1;
  }
  return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::close() { close_descriptor(descriptor_); }

// A file opened for reading only says why it may not be written, in the words of the
// open that refused it, rather than the bad descriptor that the write would report.
bool RecordFile::refuses_write() const {
  if (write_refusal_ == 0) return false;
  note_error(std::string("write: ") + std::strerror(write_refusal_));
  return true;
}

bool RecordFile::read(std::int64_t record, std::vector<std::uint8_t>& bytes) const {
  if (!is_open() || record < 1) {
    note_error("record file not open or bad record number");
    return false;
  }
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(record_length_), 0);
  if (read_at(descriptor_, buffer.data(), buffer.size(), (record - 1) * record_length_) < 0) {
    note_errno("read");
    return false;
  }
  bytes = std::move(buffer);
  return true;
}

bool RecordFile::write(std::int64_t record, std::span<const std::uint8_t> bytes) {
  if (!is_open() || record < 1 || bytes.size() != static_cast<std::size_t>(record_length_)) {
    note_error("record file not open, bad record number or record length");
    return false;
  }
  if (refuses_write()) return false;
  return write_or_undo(descriptor_, bytes, (record - 1) * record_length_);
}

bool RecordFile::write_run(std::int64_t first_record, std::span<const std::uint8_t> bytes) {
  auto length = static_cast<std::size_t>(record_length_);
  if (!is_open() || first_record < 1 || length == 0 || bytes.empty() ||
      bytes.size() % length != 0) {
    note_error("record file not open, bad record number or not whole records");
    return false;
  }
  if (refuses_write()) return false;
  return write_or_undo(descriptor_, bytes, (first_record - 1) * record_length_);
}

ByteFile::ByteFile(int descriptor) : descriptor_(descriptor) {}

ByteFile::ByteFile(ByteFile&& other) noexcept : descriptor_(other.descriptor_) {
  other.descriptor_ = -1;
}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    close();
    descriptor_ = other.descriptor_;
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
    note_errno("read");
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return 0;
  }
  return static_cast<std::size_t>(got);
}

std::int64_t ByteFile::size() const {
  struct stat info {};
  if (!is_open() || ::fstat(descriptor_, &info) != 0) return 0;
  return info.st_size;
}

Disk::Disk(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> Disk::find(std::string_view name) const {
  if (!is_dos_name(name)) return std::nullopt;
  std::string wanted = upper_case(name);
  DIR* directory = ::opendir(root_.c_str());
  if (directory == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = ::readdir(directory)) {
    std::string_view entry_name(entry->d_name);
    if (!is_dos_name(entry_name) || upper_case(entry_name) != wanted) continue;
    // An exact match wins over another spelling of the same name.
    if (!found || entry_name == name) found = std::string(entry_name);
  }
  ::closedir(directory);
  return found;
}

int Disk::open_created(std::string_view name, int flags) {
  if (!is_dos_name(name)) {
    note_error("invalid DOS file name: " + std::string(name));
    return -1;
  }
  std::string entry = find(name).value_or(upper_case(name));
  std::string path = (root_ / entry).string();
  int descriptor = open_file(path, flags | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    int error = errno;
    note_errno(entry);
    errno = error;
  }
  return descriptor;
}

RecordFile Disk::open_record(std::string_view name, int record_length) {
  if (record_length <= 0) return {};
  int descriptor = open_created(name, O_RDWR);
  if (descriptor >= 0) return RecordFile(descriptor, record_length);
  // A file that may only be read (its permissions, a read-only file system) is opened for
  // reading; every write through it then fails and changes nothing.
  int refusal = errno;
  if (refusal != EACCES && refusal != EPERM && refusal != EROFS) return {};
  descriptor = open_created(name, O_RDONLY);
  if (descriptor < 0) return {};
  return RecordFile(descriptor, record_length, refusal);
}

ByteFile Disk::open_bytes(std::string_view name) {
  // Read access is all that is needed; the file is created, empty, when it is missing.
  int descriptor = open_created(name, O_RDWR);
  if (descriptor < 0) descriptor = open_created(name, O_RDONLY);
  if (descriptor < 0) return ByteFile();
  return ByteFile(descriptor);
}

bool Disk::exists(std::string_view name) const { return find(name).has_value(); }

bool Disk::remove(std::string_view name) {
  std::optional<std::string> entry = find(name);
  if (!entry) {
    note_error(std::string(name) + ": no such file");
    return false;
  }
  if (::unlink((root_ / *entry).c_str()) != 0) {
    note_errno(*entry);
    return false;
  }
  return true;
}

bool Disk::rename(std::string_view from, std::string_view to) {
  std::optional<std::string> source = find(from);
  if (!source || !is_dos_name(to)) {
    note_error(std::string(from) + " -> " + std::string(to) + ": no such file or invalid name");
    return false;
  }
  if (exists(to)) {
    note_error(std::string(to) + ": file exists");
    return false;
  }
  std::string from_path = (root_ / *source).string();
  std::string to_path = (root_ / upper_case(to)).string();
  // The kernel's no-replace rename closes the race with a file created after the check;
  // where the file system lacks it, a hard link followed by an unlink does the same.
  if (::renameat2(AT_FDCWD, from_path.c_str(), AT_FDCWD, to_path.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    note_errno(*source);
    return false;
  }
  if (::link(from_path.c_str(), to_path.c_str()) != 0) {
    note_errno(*source);
    return false;
  }
  ::unlink(from_path.c_str());
  return true;
}

std::vector<std::string> Disk::list_dat() const {
  std::vector<std::string> names;
  DIR* directory = ::opendir(root_.c_str());
  if (directory == nullptr) return names;
  while (dirent* entry = ::readdir(directory)) {
    std::string_view entry_name(entry->d_name);
    if (!is_dos_name(entry_name)) continue;
    std::string name = upper_case(entry_name);
    if (name.size() > 4 && name.ends_with(".DAT")) names.push_back(name);
  }
  ::closedir(directory);
  return names;
}

}  // namespace platform
