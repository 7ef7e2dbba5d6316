#include "platform/system_io.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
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
    if (got >= 0 || errno != EINTR) return got;
  }
}

ssize_t read_at(int descriptor, std::uint8_t* data, std::size_t size, std::int64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t got = ::pread(descriptor, data + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

bool write_all_at(int descriptor, const std::uint8_t* data, std::size_t size, std::int64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t put = ::pwrite(descriptor, data + done, size - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

int open_file(const std::string& path, int flags, mode_t mode) {
  while (true) {
    int descriptor = ::open(path.c_str(), flags, mode);
    if (descriptor >= 0 || errno != EINTR) return descriptor;
  }
}

void close_descriptor(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

int lock_file(int descriptor, int operation) {
  while (true) {
    int result = ::flock(descriptor, operation);
    if (result == 0 || errno != EINTR) return result;
  }
}

bool wait_for_child(pid_t child, int& status) {
  while (true) {
    if (::waitpid(child, &status, 0) == child) return true;
    if (errno != EINTR) return false;
  }
}

void exec_program(const std::string& path, std::string_view argument0) {
  std::string name(argument0);
  char* arguments[] = {name.data(), nullptr};
  ::execv(path.c_str(), arguments);
}

}  // namespace platform
