#include "tests/support/call_faults.hpp"

#include <fcntl.h>

#include <array>
#include <cerrno>

#include "platform/system_calls.hpp"

namespace testing_support {
namespace {

struct Fault {
  int calls = 0;
  int failing_call = 0;  // 0: none fails
  int error = 0;
};

std::array<Fault, 7> faults;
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

// The calls as the table held them before the ones below took their place.
const platform::SystemCalls real_calls = platform::system_calls();

DIR* watched_opendir(const char* path) {
  if (is_failing_call(FaultyCall::opendir, -1)) return nullptr;
  return real_calls.opendir(path);
}

int watched_rename_no_replace(const char* from, const char* to) {
  if (is_failing_call(FaultyCall::renameat2, -1)) return -1;
  return told(FaultyCall::renameat2, -1, real_calls.rename_no_replace(from, to));
}

int watched_rename(const char* from, const char* to) {
  if (is_failing_call(FaultyCall::rename, -1)) return -1;
  return told(FaultyCall::rename, -1, real_calls.rename(from, to));
}

int watched_unlink(const char* path) {
  if (is_failing_call(FaultyCall::unlink, -1)) return -1;
  return told(FaultyCall::unlink, -1, real_calls.unlink(path));
}

int watched_fsync(int descriptor) {
  if (is_failing_call(FaultyCall::fsync, descriptor)) return -1;
  return told(FaultyCall::fsync, descriptor, real_calls.fsync(descriptor));
}

int watched_open(const char* path, int flags, mode_t mode) {
  if (is_failing_call(FaultyCall::open, -1, (flags & O_CREAT) != 0)) return -1;
  return real_calls.open(path, flags, mode);
}

int watched_flock(int descriptor, int operation) {
  if (is_failing_call(FaultyCall::flock, descriptor, false)) return -1;
  return real_calls.flock(descriptor, operation);
}

// In the table of the test executable that links this library, before any test runs.
[[maybe_unused]] const bool watched_calls_installed = [] {
  platform::SystemCalls& table = platform::system_calls();
  table.opendir = watched_opendir;
  table.rename_no_replace = watched_rename_no_replace;
  table.rename = watched_rename;
  table.unlink = watched_unlink;
  table.fsync = watched_fsync;
  table.open = watched_open;
  table.flock = watched_flock;
  return true;
}();

}  // namespace

void fail_call(FaultyCall call, int nth, int error) {
  faults[static_cast<std::size_t>(call)] = {0, nth, error};
}

void clear_call_faults() { faults = {}; }

int calls_made(FaultyCall call) { return faults[static_cast<std::size_t>(call)].calls; }

void watch_calls(CallWatcher new_watcher) { watcher = std::move(new_watcher); }

}  // namespace testing_support
