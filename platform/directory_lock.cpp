/*
 * Takes and drops an flock lock on a directory and finds out from /proc who holds one. The open
 * descriptor is the lock itself: try_take() keeps it only on success, and release() closes it.
 * holder() needs no descriptor; it matches the directory's device and inode against /proc/locks
 * and then looks up the name of the PID found.
 */
#include "platform/directory_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/system_io.hpp"

namespace platform {
namespace {

// A file that cannot be read gives an empty text, from which holder() falls back to its general
// wording.
std::string read_text_file(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// "fe:00:247066": major and minor in hex, the inode in decimal.
bool is_lock_of(const std::string& file_id, unsigned major_number, unsigned minor_number,
                unsigned long inode) {
  unsigned file_major = 0;
  unsigned file_minor = 0;
  unsigned long file_inode = 0;
  if (std::sscanf(file_id.c_str(), "%x:%x:%lu", &file_major, &file_minor, &file_inode) != 3) {
    return false;
  }
  return file_major == major_number && file_minor == minor_number && file_inode == inode;
}

}  // namespace

long lock_holder_pid(const std::string& proc_locks, unsigned device_major, unsigned device_minor,
                     unsigned long inode) {
  std::istringstream lines(proc_locks);
  std::string line;
  while (std::getline(lines, line)) {
    // "1: FLOCK  ADVISORY  WRITE 28108 fe:00:247066 0 EOF"; a waiter's line has "->"
    // after the number and holds nothing.
    std::istringstream fields(line);
    std::string number, kind, mode, access, file_id;
    long pid = 0;
    // In a waiter's line "->" shifts the fields by one, so the PID would be read from the word
    // WRITE; that fails and the line is skipped.
    if (!(fields >> number >> kind >> mode >> access >> pid >> file_id)) continue;
    if (kind != "FLOCK" || access != "WRITE") continue;
    if (is_lock_of(file_id, device_major, device_minor, inode)) return pid;
  }
  return 0;
}

DirectoryLock::DirectoryLock(std::filesystem::path directory) : directory_(std::move(directory)) {}

DirectoryLock::~DirectoryLock() { release(); }

LockAttempt DirectoryLock::try_take() {
  // A second open would have a lock of its own and be refused by the one already held here.
  if (held()) return LockAttempt::taken;
  int descriptor = open_file(directory_.string(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (descriptor < 0) return LockAttempt::unavailable;
  if (lock_file(descriptor, LOCK_EX | LOCK_NB) == 0) {
    descriptor_ = descriptor;
    return LockAttempt::taken;
  }
  // Closing may change errno, so it is saved first.
  int error = errno;
  close_descriptor(descriptor);
  return error == EWOULDBLOCK ? LockAttempt::held_elsewhere : LockAttempt::unavailable;
}

void DirectoryLock::release() {
  // Closing the only descriptor of the open directory drops the lock.
  close_descriptor(descriptor_);
}

std::string DirectoryLock::holder() const {
  struct stat info {};
  if (!path_status(directory_, info)) return "another program";
  long pid = lock_holder_pid(read_text_file("/proc/locks"), major(info.st_dev), minor(info.st_dev),
                             info.st_ino);
  if (pid <= 0) return "another program";
  std::string name = read_text_file("/proc/" + std::to_string(pid) + "/comm");
  if (!name.empty() && name.back() == '\n') name.pop_back();
  // The process may have ended since /proc/locks was read.
  if (name.empty()) name = "a program";
  return name + " (PID " + std::to_string(pid) + ")";
}

}  // namespace platform
