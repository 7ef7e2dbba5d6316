#pragma once
// System calls of the test process made to fail on purpose: a test names the call of a kind,
// counted from the moment it asks, that fails with an errno of its choice, and may count
// the calls made meanwhile. The calls are replaced in the suite's table of system calls
// (platform/system_calls.hpp) of the test executable that links this library, so only
// tests that mean to use it link it.

namespace testing_support {

// renameat2: the rename that never replaces a file.
enum class FaultyCall { opendir, renameat2, unlink };

// From now on the `nth` call of the kind (1 is the next one) fails with `error`; every
// other call of it goes through. Counting starts anew for the kind.
void fail_call(FaultyCall call, int nth, int error);
// Lets every call through again.
void clear_call_faults();
// Calls of the kind made since fail_call (or clear_call_faults) was last called.
int calls_made(FaultyCall call);

}  // namespace testing_support
