#pragma once
// System calls of the test process made to fail on purpose, or watched: a test names the
// call of a kind, counted from the moment it asks, that fails with an errno of its choice,
// and may count the calls made meanwhile or be told of each. The calls are replaced in the
// suite's table of system calls (platform/system_calls.hpp) of the test executable that
// links this library, so only tests that mean to use it link it.

#include <functional>

namespace testing_support {

// renameat2: the rename that never replaces a file.
enum class FaultyCall { opendir, renameat2, rename, unlink, fsync, open, flock };

// From now on the `nth` call of the kind (1 is the next one) fails with `error`; every
// other call of it goes through. Counting starts anew for the kind.
void fail_call(FaultyCall call, int nth, int error);
// Lets every call through again.
void clear_call_faults();
// Calls of the kind made since fail_call (or clear_call_faults) was last called.
int calls_made(FaultyCall call);

enum class CallMoment { before, after };
// Told of every call of the kinds above (of an open only when it may create a file),
// before it is made and after it worked, with the descriptor it works on (-1 for calls
// that take a path). Calls the watcher makes itself
// go through unwatched. An empty function stops the watching.
using CallWatcher = std::function<void(FaultyCall call, int descriptor, CallMoment moment)>;
void watch_calls(CallWatcher watcher);

}  // namespace testing_support
