#include "platform/disk_checks.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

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

}  // namespace platform
