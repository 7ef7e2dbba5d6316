#include "platform/replacing_file.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/disk_checks.hpp"
#include "platform/replacement.hpp"
#include "platform/system_io.hpp"

namespace platform {
namespace {

// What a new file gets: read and write for everyone, less the umask.
mode_t new_file_mode() {
  mode_t mask = set_creation_mask(0);
  set_creation_mask(mask);
  return 0666 & ~mask;
}

// The folder that holds `path`, where its new version is written.
std::string folder_of(const std::filesystem::path& path) {
  return path.parent_path().empty() ? "." : path.parent_path().string();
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
  std::string folder = folder_of(path);
  std::string name =
      replacement_work_path(folder, path.filename().string(), ReplacementName::hidden_unique);
  descriptor_ = create_replacement_file(name, ReplacementName::hidden_unique);
  if (descriptor_ < 0) return fail("cannot write in " + folder + ": " + std::strerror(errno));
  temporary_ = name;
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
  if (!sync_replacement(descriptor_))
    return fail("cannot write " + path_.string() + ": " + std::strerror(errno));
  ReplacementReport report = put_replacement_in_place(temporary_, path_, folder_of(path_));
  if (!report.replaced()) {
    return fail("cannot replace " + path_.string() + ": " + std::strerror(report.error));
  }
  // The new name is in place; syncing the folder only makes it last through a power
  // failure, so a folder that cannot be synced changes nothing of the result.
  temporary_.clear();
  return true;
}

}  // namespace platform
