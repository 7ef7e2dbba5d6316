#include "tests/support/call_faults.hpp"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdarg>

namespace testing_support {
namespace {

struct Fault {
  int calls = 0;
  int failing_call = 0;  // 0: none fails
  int error = 0;
};

std::array<Fault, 6> faults;
CallWatcher watcher;
bool in_watcher = false;

void tell_watcher(FaultyCall call, int descriptor, CallMoment moment) {
  if (!watcher || in_watcher) return;
  int saved_errno = errno;
  in_watcher = true;
  watcher(call, descriptor, moment);
  in_watcher = false;
  errno = saved_errno;
}

// True when this call of the kind is the one that is to fail; errno then holds the error.
bool is_failing_call(FaultyCall call, int descriptor, bool watched = true) {
  if (in_watcher) return false;
  if (watched) tell_watcher(call, descriptor, CallMoment::before);
  Fault& fault = faults[static_cast<std::size_t>(call)];
  ++fault.calls;
  if (fault.calls != fault.failing_call) return false;
  errno = fault.error;
  return true;
}

// Passes on the result of the real call, telling the watcher when it worked.
int told(FaultyCall call, int descriptor, int result) {
  if (result == 0) tell_watcher(call, descriptor, CallMoment::after);
  return result;
}

template <typename Function>
Function real_call(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

void fail_call(FaultyCall call, int nth, int error) {
  faults[static_cast<std::size_t>(call)] = {0, nth, error};
}

void clear_call_faults() { faults = {}; }

int calls_made(FaultyCall call) { return faults[static_cast<std::size_t>(call)].calls; }

void watch_calls(CallWatcher new_watcher) { watcher = std::move(new_watcher); }

}  // namespace testing_support

using testing_support::FaultyCall;
using testing_support::is_failing_call;

extern "C" DIR* opendir(const char* path) {
  static auto real = testing_support::real_call<DIR* (*)(const char*)>("opendir");
  if (is_failing_call(FaultyCall::opendir, -1)) return nullptr;
  return real(path);
}

extern "C" int renameat2(int from_directory, const char* from, int to_directory, const char* to,
                         unsigned int flags) noexcept {
  static auto real =
      testing_support::real_call<int (*)(int, const char*, int, const char*, unsigned int)>(
          "renameat2");
  if (is_failing_call(FaultyCall::renameat2, -1)) return -1;
  return testing_support::told(FaultyCall::renameat2, -1,
                               real(from_directory, from, to_directory, to, flags));
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static auto real = testing_support::real_call<int (*)(const char*, const char*)>("rename");
  if (is_failing_call(FaultyCall::rename, -1)) return -1;
  return testing_support::told(FaultyCall::rename, -1, real(from, to));
}

extern "C" int unlink(const char* path) noexcept {
  static auto real = testing_support::real_call<int (*)(const char*)>("unlink");
  if (is_failing_call(FaultyCall::unlink, -1)) return -1;
  return testing_support::told(FaultyCall::unlink, -1, real(path));
}

extern "C" int fsync(int descriptor) {
  static auto real = testing_support::real_call<int (*)(int)>("fsync");
  if (is_failing_call(FaultyCall::fsync, descriptor)) return -1;
  return testing_support::told(FaultyCall::fsync, descriptor, real(descriptor));
}

extern "C" int open(const char* path, int flags, ...) {
  static auto real = testing_support::real_call<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
    va_end(arguments);
  }
  if (is_failing_call(FaultyCall::open, -1, (flags & O_CREAT) != 0)) return -1;
  return real(path, flags, mode);
}
