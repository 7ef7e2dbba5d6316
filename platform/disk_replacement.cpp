/*
 * Replaces a data file in one rename and clears away the files that the new version makes
 * obsolete. create_replacement opens NAME.new for the caller to fill, and commit_replacement syncs
 * it, has it put in place and deletes the obsolete files. finish_replacement settles what an
 * interrupted run left, judging from the note and NAME.new how far that run came. The helpers
 * below them check that a work file is a regular file before they write, read or delete it.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "platform/disk.hpp"
#include "platform/disk_checks.hpp"
#include "platform/system_io.hpp"
#include "platform/text.hpp"

// The disk's replacements of a file (NAME.new, renamed over NAME, with its note of the
// files it makes obsolete, NAME.obsolete) and its work files.
namespace platform {
namespace {

// The work files of the new version of `name` and of its note of obsolete files.
std::string replacement_name(std::string_view name) {
  return upper_case(name) + std::string(replacement_suffix);
}
std::string obsolete_note_name(std::string_view name) {
  return upper_case(name) + std::string(obsolete_note_suffix);
}

}  // namespace

RecordFile Disk::create_replacement(std::string_view name, int record_length) {
  if (!is_dos_name(name) || record_length <= 0) {
    *last_error_ = "invalid DOS file name: " + std::string(name);
    return reporting_here(RecordFile());
  }
  std::string path = work_path(replacement_name(name));
  // A NAME.new left by an earlier run goes first, because the new file is created under the same
  // fixed name.
  remove_replacement(name);
  int descriptor = create_replacement_file(path, ReplacementName::fixed);
  if (descriptor < 0) {
    note_errno(replacement_name(name));
    return reporting_here(RecordFile());
  }
  // The new version gets the permissions of the file it is to replace.
  struct stat old_file {};
  std::optional<std::string> old_entry = look_up(root_, name).entry;
  // Only a regular old file passes on its mode, and the mask drops the file type bits: 0100640 &
  // 07777 gives 0640. Without an old entry, or after a failed lookup, the mode given at creation
  // stays.
  if (old_entry && link_status((root_ / *old_entry).string(), old_file) &&
      S_ISREG(old_file.st_mode)) {
    change_mode(descriptor, old_file.st_mode & 07777);
  }
  return reporting_here(RecordFile(descriptor, record_length));
}

// The caller must have written all records before this call. False means the new version was not
// put in place; true means it was, even if a later step, such as deleting an obsolete file,
// failed.
bool Disk::commit_replacement(RecordFile& replacement, std::string_view name,
                              const std::vector<std::string>& obsolete) {
  std::string path = work_path(replacement_name(name));
  std::string note = obsolete_note_name(name);
  // The contents must reach the disk before the rename, or a crash could leave the name pointing
  // at a file with missing data.
  bool synced = sync_replacement(replacement.descriptor_);
  if (!synced) replacement.reason_.note(errno_text("sync"));
  Lookup target = look_up(root_, name);
  if (!synced || path.empty() || !is_known_or_note(*last_error_, target) ||
      !is_single_or_refuse(*last_error_, refused_, target) ||
      (target.entry && !is_regular_entry_or_refuse(*target.entry))) {
    remove_replacement(name);
    return false;
  }
  // Keeps the spelling found on disk: if "com.dat" stands for COM.DAT, the rename lands on
  // "com.dat" and makes no twin beside it. A new file gets the upper-case name.
  std::string entry = target.entry.value_or(upper_case(name));
  std::string note_text;
  // One name per line, as finish_replacement reads them back: "A.DAT\nB.DAT\n" yields exactly two
  // names, with no empty one at the end.
  for (const std::string& file : obsolete) note_text += file + "\n";
  ReplacementReport report =
      put_replacement_in_place(path, (root_ / entry).string(), root_.string(),
                               [&] { return write_work_file(note, note_text); });
  if (!report.replaced()) {
    if (report.stopped == ReplacementReport::Stop::rename) {
      // note_errno works from errno, which later calls may have changed, so the error kept in the
      // report is put back first.
      errno = report.error;
      note_errno(entry);
    }
    remove_replacement(name);
    if (report.stopped == ReplacementReport::Stop::rename) remove_work_file(note);
    return false;
  }
  // The rename is done; what follows is reported when it fails, never undone. The note
  // stays until every obsolete file is gone: the next start deletes what is left.
  if (!report.folder_synced) {
    errno = report.error;
    note_errno("sync directory");
  }
  if (remove_all_present(obsolete)) remove_work_file(note);
  return true;
}

bool Disk::finish_replacement(std::string_view name) {
  std::string note = obsolete_note_name(name);
  WorkFileText obsolete = read_work_file(note);
  // While it is unknown whether a note exists, nothing is deleted.
  if (obsolete.presence == Presence::unknown) return false;
  std::string path = work_path(replacement_name(name));
  struct stat info {};
  // A note without NAME.new beside it is taken to mean that the rename was done, so the deletions
  // it lists are carried on. If NAME.new is still there, the listed files are kept, because the
  // old version still needs them.
  bool renamed = obsolete.presence == Presence::present && !link_status(path, info);
  if (renamed) {
    std::vector<std::string> files;
    std::istringstream lines(obsolete.text);
    for (std::string file; std::getline(lines, file);) files.push_back(file);
    // Returning here keeps the note, so that a later call can try the remaining files again.
    if (!remove_all_present(files)) return false;
  }
  return remove_replacement(name) && remove_work_file(note);
}

// Goes on after a failure, so one stubborn file does not keep the others. An absent file counts as
// removed, which lets the same list be run again after a partial pass; a presence that cannot be
// determined counts as a failure.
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

// True also when there was nothing to remove. Anything other than a regular file under that name
// is left alone and gives false.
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
  // Checked again through the descriptor, since the entry may have changed between the check by
  // path and the open.
  if (!file_status(descriptor, info) ||
      !is_regular_or_refuse(*last_error_, refused_, info.st_mode, std::string(name))) {
    close_descriptor(descriptor);
    return false;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  bool written = write_all_at(descriptor, bytes, text.size(), 0) && sync_file(descriptor);
  // Noted before the close, which could overwrite errno.
  if (!written) note_errno(name);
  close_descriptor(descriptor);
  // The directory sync makes the new entry itself durable. If it or the write fails, the file is
  // removed, so that no partial note is left to be read as a full one.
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
    // With O_NOFOLLOW, open reports a symbolic link as ELOOP, which gets a clearer message than
    // the plain errno text.
    if (errno == ELOOP) {
      refuse(*last_error_, refused_, std::string(name) + " is a symbolic link, not a regular file");
    } else {
      note_errno(name);
    }
    return {Presence::unknown, ""};
  }
  // Stays unknown unless the read succeeds, so a failed status, a refused file type or a read
  // error is not mistaken for a missing file.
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
      // Cut to the bytes really read: if the file shrank after its size was taken, the zeros that
      // filled the buffer must not become part of the text.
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
  // The second sync makes the removal itself durable; without it the file could be back after a
  // crash.
  return sync_directory();
}

}  // namespace platform
