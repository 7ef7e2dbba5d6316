#include "platform/disk.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <utility>

#include "platform/disk_checks.hpp"
#include "platform/system_io.hpp"
#include "platform/text.hpp"

namespace platform {
namespace {

// True when an open failed because the file may only be read (its permissions, a
// read-only file system).
bool is_read_only_refusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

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
  bool synced = platform::sync_directory(root_.string());
  if (!synced) note_errno("sync directory");
  return synced;
}

}  // namespace platform
