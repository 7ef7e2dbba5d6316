/*
 * Wraps the entries of the system call table in functions that take C++ types and mostly return a
 * bool, with the reason of a failure left in errno. Calls that a signal may interrupt go through
 * one retry loop; the others pass their result straight on. The functions that move whole buffers
 * also loop over partial transfers, so their callers need not. The table is asked for anew at each
 * call, which lets a swapped entry work here without further steps.
 */
#include "platform/system_io.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_calls.hpp"

namespace platform {
namespace {

SystemCalls& call() { return system_calls(); }

// Calls `attempt` again while it fails with EINTR: the one place where an interrupted
// call is retried. Only calls, so it may be used in a signal handler.
template <typename Attempt>
auto retry_interrupted(Attempt attempt) {
  while (true) {
    auto result = attempt();
    // Works for calls that report failure as -1; errno is looked at only then, since a success may
    // leave an old value in it.
    if (result != -1 || errno != EINTR) return result;
  }
}

}  // namespace

bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // `bytes` is captured by reference, so each round sends what is left: if 4 of 10 bytes were
    // taken, the next call offers 6. Empty input succeeds without a call.
    ssize_t written =
        retry_interrupted([&] { return call().write(descriptor, bytes.data(), bytes.size()); });
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

ssize_t read_some(int descriptor, void* bytes, size_t count) {
  return retry_interrupted([&] { return call().read(descriptor, bytes, count); });
}

// A result smaller than `size` means that the end of the file was reached. An error gives -1 even
// when some bytes have already arrived in `data`.
ssize_t read_at(int descriptor, std::uint8_t* data, std::size_t size, std::int64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t got = retry_interrupted([&] {
      return call().pread(descriptor, data + done, size - done, static_cast<off_t>(offset + done));
    });
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

bool write_all_at(int descriptor, const std::uint8_t* data, std::size_t size, std::int64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t put = retry_interrupted([&] {
      return call().pwrite(descriptor, data + done, size - done, static_cast<off_t>(offset + done));
    });
    // Zero counts as a failure as well; without progress the loop would not end.
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

int open_file(const std::string& path, int flags, mode_t mode) {
  return retry_interrupted([&] { return call().open(path.c_str(), flags, mode); });
}

// The call writes the chosen name into the buffer, which must therefore be writable and end with a
// null character.
int create_unique_file(std::vector<char>& name_template, int flags) {
  return retry_interrupted([&] { return call().create_unique(name_template.data(), flags); });
}

// Not retried: on Linux the descriptor is released even when close is interrupted, and a second
// close could hit a number already given out again. The -1 makes a repeated call harmless.
void close_descriptor(int& descriptor) {
  if (descriptor >= 0) call().close(descriptor);
  descriptor = -1;
}

int lock_file(int descriptor, int operation) {
  return retry_interrupted([&] { return call().flock(descriptor, operation); });
}

bool sync_file(int descriptor) {
  return retry_interrupted([&] { return call().fsync(descriptor); }) == 0;
}

bool sync_directory(const std::string& path) {
  int descriptor = open_file(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  bool synced = descriptor >= 0 && sync_file(descriptor);
  // Closing may overwrite errno, and the caller wants the reason of the failed open or sync.
  int saved_errno = errno;
  close_descriptor(descriptor);
  errno = saved_errno;
  return synced;
}

bool truncate_file(int descriptor, std::int64_t length) {
  return retry_interrupted(
             [&] { return call().ftruncate(descriptor, static_cast<off_t>(length)); }) == 0;
}

off_t seek_file(int descriptor, off_t offset, int whence) {
  return call().lseek(descriptor, offset, whence);
}

bool file_status(int descriptor, struct stat& info) { return call().fstat(descriptor, &info) == 0; }

bool path_status(const std::string& path, struct stat& info) {
  return call().stat(path.c_str(), &info) == 0;
}

// Describes a symbolic link itself and not its target; ReplacingFile::open() depends on that to
// refuse links.
bool link_status(const std::string& path, struct stat& info) {
  return call().lstat(path.c_str(), &info) == 0;
}

bool may_access(const std::string& path, int mode) {
  return call().access(path.c_str(), mode) == 0;
}

bool change_mode(int descriptor, mode_t mode) {
  return retry_interrupted([&] { return call().fchmod(descriptor, mode); }) == 0;
}

// The old mask is returned because it can only be learnt by setting another; new_file_mode() sets
// 0 and then puts the old one back.
mode_t set_creation_mask(mode_t mask) { return call().umask(mask); }

int control_descriptor(int descriptor, int command, int argument) {
  return retry_interrupted([&] { return call().fcntl(descriptor, command, argument); });
}

bool rename_path(const std::string& from, const std::string& to) {
  return call().rename(from.c_str(), to.c_str()) == 0;
}

bool rename_without_replacing(const std::string& from, const std::string& to) {
  return call().rename_no_replace(from.c_str(), to.c_str()) == 0;
}

bool link_path(const std::string& from, const std::string& to) {
  return call().link(from.c_str(), to.c_str()) == 0;
}

bool unlink_path(const std::string& path) { return call().unlink(path.c_str()) == 0; }

ssize_t read_link(const std::string& path, char* target, size_t size) {
  return call().readlink(path.c_str(), target, size);
}

// The names come as readdir gives them, with "." and ".." among them. `error` is nonzero when the
// folder could not be opened or read to its end; in the second case the names found so far are
// kept.
DirectoryEntries directory_entries(const std::string& path) {
  DirectoryEntries entries;
  DIR* directory = call().opendir(path.c_str());
  if (directory == nullptr) {
    entries.error = errno;
    return entries;
  }
  while (true) {
    // readdir says nothing but errno about a failure: the end of the directory is a null
    // entry with errno untouched.
    errno = 0;
    dirent* entry = call().readdir(directory);
    if (entry == nullptr) break;
    entries.names.emplace_back(entry->d_name);
  }
  // Taken before closedir, which may change errno.
  entries.error = errno;
  call().closedir(directory);
  return entries;
}

int create_memory_file(const char* name, unsigned int flags) {
  return call().memfd_create(name, flags);
}

bool make_pipe(int descriptors[2], int flags) { return call().pipe2(descriptors, flags) == 0; }

// An interrupted wait is not resumed: the caller gets -1 with EINTR and can react to the signal.
int poll_descriptors(pollfd* descriptors, nfds_t count, int milliseconds) {
  return call().poll(descriptors, count, milliseconds);
}

bool is_terminal(int descriptor) { return call().isatty(descriptor) == 1; }

bool terminal_settings(int descriptor, struct termios& settings) {
  return call().tcgetattr(descriptor, &settings) == 0;
}

bool set_terminal_settings(int descriptor, const struct termios& settings) {
  return retry_interrupted([&] { return call().tcsetattr(descriptor, TCSANOW, &settings); }) == 0;
}

pid_t terminal_foreground_group(int descriptor) { return call().tcgetpgrp(descriptor); }

pid_t own_process_group() { return call().getpgrp(); }

bool terminal_window_size(int descriptor, struct winsize& size) {
  return call().window_size(descriptor, &size) == 0;
}

pid_t start_child() { return call().fork(); }

bool wait_for_child(pid_t child, int& status) {
  // Blocks until the child has ended; `status` has a meaning only when this returns true.
  return retry_interrupted([&] { return call().waitpid(child, &status, 0); }) == child;
}

// Returns only if the program could not be started, with errno set. The name is copied because a
// string_view need not end with a null character and execv wants writable char pointers.
void exec_program(const std::string& path, std::string_view argument0) {
  std::string name(argument0);
  char* arguments[] = {name.data(), nullptr};
  call().execv(path.c_str(), arguments);
}

// _exit runs no destructors or atexit handlers and flushes no stdio buffers.
void end_process(int status) {
  call().exit_now(status);
  // A replaced entry that returns still ends the process.
  ::_exit(status);
}

bool set_signal_action(int signal_number, const struct sigaction* action, struct sigaction* old) {
  return call().sigaction(signal_number, action, old) == 0;
}

bool set_signal_mask(int how, const sigset_t* set, sigset_t* old) {
  return call().sigprocmask(how, set, old) == 0;
}

bool set_signal_stack(const stack_t& stack) { return call().sigaltstack(&stack, nullptr) == 0; }

void raise_signal(int signal_number) { call().raise(signal_number); }

}  // namespace platform
