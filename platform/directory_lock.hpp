#pragma once
// One writer at a time in a data directory: an exclusive advisory lock (flock) on the
// directory itself, so that no lock file appears among the data files. The kernel drops
// it when the process ends, however it ends; the descriptor is close-on-exec, so the
// program started in this one's place does not inherit it.

#include <filesystem>
#include <string>

namespace platform {

enum class LockAttempt {
  taken,
  held_elsewhere,  // another process holds it; holder() says which
  unavailable,     // the directory cannot be opened or its file system has no locks
};

class DirectoryLock {
 public:
  explicit DirectoryLock(std::filesystem::path directory);
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

  // Tries once, without waiting. Taking a lock already held here succeeds.
  LockAttempt try_take();
  void release();
  bool held() const { return descriptor_ >= 0; }
  // "dbselect (PID 1234)" for the process that holds the lock, as far as /proc tells it;
  // "another program" when it does not.
  std::string holder() const;

 private:
  std::filesystem::path directory_;
  int descriptor_ = -1;
};

// The holder of a lock on the file of device `device` (major:minor) and inode `inode`,
// found in the text of /proc/locks: the PID of its first FLOCK WRITE line, or 0.
long lock_holder_pid(const std::string& proc_locks, unsigned device_major, unsigned device_minor,
                     unsigned long inode);

}  // namespace platform
