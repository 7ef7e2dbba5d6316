#include "platform/replacement.hpp"

#include <fcntl.h>

#include <cerrno>
#include <vector>

#include "platform/system_io.hpp"

namespace platform {
namespace {

constexpr std::string_view unique_suffix = ".XXXXXX";

}  // namespace

std::string replacement_work_path(const std::filesystem::path& folder, std::string_view base,
                                  ReplacementName name) {
  if (name == ReplacementName::fixed) {
    return (folder / (std::string(base) + std::string(fixed_replacement_suffix))).string();
  }
  std::string hidden(base);
  hidden.insert(0, 1, '.');
  hidden += unique_suffix;
  return (folder / hidden).string();
}

int create_replacement_file(std::string& path, ReplacementName name) {
  if (name == ReplacementName::fixed) {
    return open_file(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
  }
  std::vector<char> writable(path.begin(), path.end());
  writable.push_back('\0');
  int descriptor = create_unique_file(writable, O_CLOEXEC);
  if (descriptor >= 0) path = writable.data();
  return descriptor;
}

bool sync_replacement(int& descriptor) {
  bool synced = descriptor >= 0 && sync_file(descriptor);
  int error = errno;
  // The sync has reported any failed write; what close could still say adds nothing.
  close_descriptor(descriptor);
  errno = error;
  return synced;
}

ReplacementReport put_replacement_in_place(const std::string& work, const std::string& target,
                                           const std::string& folder,
                                           const std::function<bool()>& crash_note) {
  using Stop = ReplacementReport::Stop;
  if (crash_note && !crash_note()) return {Stop::crash_note, errno, false};
  // The target may have become a link or a directory meanwhile; rename replaces a link
  // itself, never what it points to, and fails on a directory.
  if (!rename_path(work, target)) return {Stop::rename, errno, false};
  bool synced = sync_directory(folder);
  return {Stop::none, synced ? 0 : errno, synced};
}

}  // namespace platform
