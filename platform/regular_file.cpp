#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/system_io.hpp"

namespace platform {
namespace {

bool fail(std::string& error, std::string text) {
  error = std::move(text);
  return false;
}

bool read_open_file(int descriptor, const std::string& path, std::string& bytes,
                    std::string& error) {
  struct stat info {};
  if (!file_status(descriptor, info))
    return fail(error, "cannot read " + path + ": " + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(error, path + " is no regular file");
  bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
  ssize_t got = read_at(descriptor, reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), 0);
  if (got < 0) return fail(error, "cannot read " + path + ": " + std::strerror(errno));
  // A file that shrank meanwhile gives what it still held.
  bytes.resize(static_cast<std::size_t>(got));
  return true;
}

}  // namespace

bool read_regular_file(const std::string& path, std::string& bytes, std::string& error) {
  int descriptor = open_file(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
  if (descriptor < 0) return fail(error, "cannot read " + path + ": " + std::strerror(errno));
  bool read = read_open_file(descriptor, path, bytes, error);
  close_descriptor(descriptor);
  return read;
}

}  // namespace platform
