/*
 * Lowers the soft file size limit of the whole process for the object's lifetime and restores what
 * it saved on destruction.
 */
#include "tests/support/file_size_limit.hpp"

#include <signal.h>

namespace testing_support {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &saved_);
  saved_signal_ = ::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved_;
  // The hard limit stays as it was, so the destructor can raise the soft one again without
  // privilege.
  limited.rlim_cur = bytes;
  in_force_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  ::signal(SIGXFSZ, saved_signal_);
}

}  // namespace testing_support
