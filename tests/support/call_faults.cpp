#include "tests/support/call_faults.hpp"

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

std::array<Fault, 3> faults;

// True when this call of the kind is the one that is to fail; errno then holds the error.
bool is_failing_call(FaultyCall call) {
  Fault& fault = faults[static_cast<std::size_t>(call)];
  ++fault.calls;
  if (fault.calls != fault.failing_call) return false;
  errno = fault.error;
  return true;
}

// The calls as the table held them before the counting ones below took their place.
const platform::SystemCalls real_calls = platform::system_calls();

DIR* counted_opendir(const char* path) {
  if (is_failing_call(FaultyCall::opendir)) return nullptr;
  return real_calls.opendir(path);
}

int counted_rename_no_replace(const char* from, const char* to) {
  if (is_failing_call(FaultyCall::renameat2)) return -1;
  return real_calls.rename_no_replace(from, to);
}

int counted_unlink(const char* path) {
  if (is_failing_call(FaultyCall::unlink)) return -1;
  return real_calls.unlink(path);
}

// In the table of the test executable that links this library, before any test runs.
[[maybe_unused]] const bool counted_calls_installed = [] {
  platform::SystemCalls& table = platform::system_calls();
  table.opendir = counted_opendir;
  table.rename_no_replace = counted_rename_no_replace;
  table.unlink = counted_unlink;
  return true;
}();

}  // namespace

void fail_call(FaultyCall call, int nth, int error) {
  faults[static_cast<std::size_t>(call)] = {0, nth, error};
}

void clear_call_faults() { faults = {}; }

int calls_made(FaultyCall call) { return faults[static_cast<std::size_t>(call)].calls; }

}  // namespace testing_support
