/*
 * Wraps write, read and pread so that a call interrupted by a signal is made again, while other
 * errors reach the caller with errno set.
 */
#include "platform/terminal/system_io.hpp"

#include <unistd.h>

#include <cerrno>

namespace platform {

bool write_all(int descriptor, std::string_view bytes, WriteCall write_call) {
  while (!bytes.empty()) {
    ssize_t written = write_call(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // After a partial write only the rest is sent; a count of 0 removes nothing and the loop tries
    // again.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool write_all(int descriptor, std::string_view bytes) {
  return write_all(descriptor, bytes, ::write);
}

ssize_t read_some(int descriptor, void* bytes, size_t count) {
  while (true) {
    ssize_t got = ::read(descriptor, bytes, count);
    // errno counts only after a failure, so `got` is tested first.
    if (got >= 0 || errno != EINTR) return got;
  }
}

ssize_t read_at(int descriptor, void* bytes, size_t count, off_t offset) {
  while (true) {
    ssize_t got = ::pread(descriptor, bytes, count, offset);
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace platform
