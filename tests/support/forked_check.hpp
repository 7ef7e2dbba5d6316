#pragma once
// Checks that must run in a process of their own: one whose file permissions hold (root
// may write a file without write permission) or whose resource limits must not reach the
// rest of the tests.

#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

enum class Privilege { kept, dropped };

struct ChildResult {
  // True when the child could not drop its privilege: the check did not run.
  bool skipped = false;
  // True when the check ran to its end without adding a test failure.
  bool passed = false;
  std::string reason;
};

// Takes every write permission from the file.
void make_read_only(const std::filesystem::path& file);

// Runs `check` (which may use the gtest assertions; their messages appear in the test's
// output) in a forked child, which ends without running any destructor of the parent's
// objects. With Privilege::dropped a child running as root first hands `directory` and
// everything in it to user and group 65534 and becomes that user.
ChildResult run_in_child(Privilege privilege, const std::filesystem::path& directory,
                         const std::function<void()>& check);

}  // namespace testing_support
