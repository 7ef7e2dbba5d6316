/*
 * Forks a child, runs a check in it and turns the way it ended into a ChildResult. The exit code
 * is the only result that comes back, so it separates a passed check, a failed one and a privilege
 * that could not be dropped. The texts of failed assertions reach the test's output through the
 * inherited stdout.
 */
#include "tests/support/forked_check.hpp"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace testing_support {
namespace {

constexpr uid_t nobody = 65534;
constexpr int exit_passed = 0;
constexpr int exit_failed = 1;
constexpr int exit_cannot_drop = 77;

// Runs while the child is still root, since an ordinary user may not give files away. lchown
// changes a symlink itself, so a file that a link names outside the directory keeps its owner.
bool hand_over(const std::filesystem::path& directory) {
  std::error_code error;
  if (::chown(directory.c_str(), nobody, nobody) != 0) return false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, error)) {
    if (::lchown(entry.path().c_str(), nobody, nobody) != 0) return false;
  }
  return !error;
}

bool drop_privilege(const std::filesystem::path& directory) {
  if (::geteuid() != 0) return true;
  // The groups go before the user: once the user id is dropped, the process may no longer change
  // them. Setting the real, effective and saved ids together leaves no way back to root.
  return hand_over(directory) && ::setgroups(0, nullptr) == 0 &&
         ::setresgid(nobody, nobody, nobody) == 0 && ::setresuid(nobody, nobody, nobody) == 0 &&
         ::geteuid() == nobody;
}

[[noreturn]] void run_child(Privilege privilege, const std::filesystem::path& directory,
                            const std::function<void()>& check) {
  if (privilege == Privilege::dropped && !drop_privilege(directory)) ::_exit(exit_cannot_drop);
  try {
    check();
  } catch (const std::exception& exception) {
    ADD_FAILURE() << "exception in the child: " << exception.what();
  }
  // _exit does not flush the stdio buffers, so without this the failure messages could be lost.
  std::fflush(stdout);
  ::_exit(::testing::Test::HasFailure() ? exit_failed : exit_passed);
}

}  // namespace

void make_read_only(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
}

ChildResult run_in_child(Privilege privilege, const std::filesystem::path& directory,
                         const std::function<void()>& check) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(stdout);
  pid_t child = ::fork();
  if (child < 0) return {false, false, std::string("fork: ") + std::strerror(errno)};
  if (child == 0) run_child(privilege, directory, check);
  int status = 0;
  // A signal may interrupt the wait; only then is it repeated.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {false, false, std::string("waitpid: ") + std::strerror(errno)};
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == exit_cannot_drop) {
    return {true, false, "running as root and cannot become user 65534 in a child"};
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == exit_passed) return {false, true, ""};
  if (WIFSIGNALED(status))
    return {false, false, "child ended by signal " + std::to_string(WTERMSIG(status))};
  return {false, false, "the check failed in the child (messages above)"};
}

}  // namespace testing_support
