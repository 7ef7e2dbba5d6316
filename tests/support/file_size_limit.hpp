#pragma once
// A full disk for the tests, simulated by a file size limit: while a FileSizeLimit lives,
// writing beyond it fails with EFBIG (the signal it would raise is ignored) after the
// kernel has written what fits. The old limit and signal action come back at its end.

#include <sys/resource.h>

namespace testing_support {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set: the writes meet no full disk.
  bool in_force() const { return in_force_; }

 private:
  rlimit saved_{};
  void (*saved_signal_)(int);
  bool in_force_ = false;
};

}  // namespace testing_support
