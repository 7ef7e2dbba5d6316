/*
 * Opens the file, checks on the open descriptor that it is a regular file, and passes its contents
 * on through one reused buffer. The helpers write the error text, and the descriptor is closed on
 * one path whatever the outcome.
 */
#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/system_io.hpp"

namespace platform {
namespace {

constexpr std::size_t piece_bytes = 1 << 20;

// Returns false so that a caller can set the error and leave in one statement.
bool fail(std::string& error, std::string text) {
  error = std::move(text);
  return false;
}

bool read_open_file(int descriptor, const std::string& path,
                    const std::function<bool(std::string_view)>& take, std::string& error) {
  struct stat info {};
  if (!file_status(descriptor, info))
    return fail(error, "cannot read " + path + ": " + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(error, path + " is no regular file");
  std::vector<std::uint8_t> piece(piece_bytes);
  for (std::int64_t offset = 0;;) {
    ssize_t got = read_at(descriptor, piece.data(), piece.size(), offset);
    if (got < 0) return fail(error, "cannot read " + path + ": " + std::strerror(errno));
    if (got == 0) return true;
    offset += got;
    // The view points into the buffer that the next read overwrites, so `take` has to copy what it
    // wants to keep.
    if (!take(std::string_view(reinterpret_cast<const char*>(piece.data()),
                               static_cast<std::size_t>(got)))) {
      // Stopping early counts as success.
      return true;
    }
  }
}

}  // namespace

bool read_regular_file(const std::string& path, const std::function<bool(std::string_view)>& take,
                       std::string& error) {
  int descriptor = open_file(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
  if (descriptor < 0) return fail(error, "cannot read " + path + ": " + std::strerror(errno));
  bool read = read_open_file(descriptor, path, take, error);
  close_descriptor(descriptor);
  return read;
}

}  // namespace platform
