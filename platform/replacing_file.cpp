#include "platform/replacing_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/disk_checks.hpp"
#include "platform/system_io.hpp"

namespace platform {
namespace {

// What a new file gets: read and write for everyone, less the umask.
mode_t new_file_mode() {
  mode_t mask = set_creation_mask(0);
  set_creation_mask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::fail(std::string what) {
  error_ = std::move(what);
  discard();
  return false;
}

void ReplacingFile::discard() {
  if (descriptor_ >= 0) close_descriptor(descriptor_);
  if (!temporary_.empty()) unlink_path(temporary_);
  temporary_.clear();
}

bool ReplacingFile::open(const std::filesystem::path& path) {
  discard();
  path_ = path;
  struct stat old {};
  mode_t mode = new_file_mode();
  if (link_status(path, old)) {
    if (!S_ISREG(old.st_mode)) {
      return fail(path.string() + " is " + kind_of_file(old.st_mode) + "; it is not replaced");
    }
    mode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return fail(path.string() + ": " + std::strerror(errno));
  }
  std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  // A hidden name beside the file; mkstemp fills in the six X.
  std::string temporary_name = path.filename().string();
  temporary_name.insert(0, 1, '.');
  temporary_name += ".XXXXXX";
  std::string name = (folder / temporary_name).string();
  std::vector<char> writable(name.begin(), name.end());
  writable.push_back('\0');
  // mkstemp creates the file exclusively: it never opens what another has put there.
  descriptor_ = create_unique_file(writable, O_CLOEXEC);
  if (descriptor_ < 0)
    return fail("cannot write in " + folder.string() + ": " + std::strerror(errno));
  temporary_ = writable.data();
  if (!change_mode(descriptor_, mode))
    return fail(temporary_.string() + ": " + std::strerror(errno));
  return true;
}

bool ReplacingFile::write(std::string_view bytes) {
  if (descriptor_ < 0) return false;
  if (!write_all(descriptor_, bytes)) {
    return fail("cannot write " + path_.string() + ": " + std::strerror(errno));
  }
  return true;
}

bool ReplacingFile::commit() {
  if (descriptor_ < 0) return false;
  if (!sync_file(descriptor_))
    return fail("cannot write " + path_.string() + ": " + std::strerror(errno));
  // The sync has reported any failed write; what close could still say adds nothing.
  close_descriptor(descriptor_);
  // The name may have become a link or a directory since open(); rename replaces a link
  // itself, never what it points to, and fails on a directory.
  if (!rename_path(temporary_, path_)) {
    return fail("cannot replace " + path_.string() + ": " + std::strerror(errno));
  }
  temporary_.clear();
  // The new name is in place; syncing the folder only makes it last through a power
  // failure, so a folder that cannot be synced changes nothing of the result.
  std::filesystem::path folder = path_.parent_path().empty() ? "." : path_.parent_path();
  sync_directory(folder.string());
  return true;
}

}  // namespace platform
