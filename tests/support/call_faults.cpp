#include "tests/support/call_faults.hpp"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>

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

}  // namespace testing_support

using testing_support::FaultyCall;

extern "C" DIR* opendir(const char* path) {
  static auto real = testing_support::real_call<DIR* (*)(const char*)>("opendir");
  if (testing_support::is_failing_call(FaultyCall::opendir)) return nullptr;
  return real(path);
}

extern "C" int renameat2(int from_directory, const char* from, int to_directory, const char* to,
                         unsigned int flags) {
  static auto real =
      testing_support::real_call<int (*)(int, const char*, int, const char*, unsigned int)>(
          "renameat2");
  if (testing_support::is_failing_call(FaultyCall::renameat2)) return -1;
  return real(from_directory, from, to_directory, to, flags);
}

extern "C" int unlink(const char* path) {
  static auto real = testing_support::real_call<int (*)(const char*)>("unlink");
  if (testing_support::is_failing_call(FaultyCall::unlink)) return -1;
  return real(path);
}
