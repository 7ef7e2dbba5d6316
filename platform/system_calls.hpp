#pragma once
// Every system call the suite makes, one entry each in one table. The platform calls them
// only through system_io (which retries an interrupted call in one place); a test replaces
// an entry for a while (ReplacedSystemCall) to make a call fail at the point it chooses: a
// failing fsync, rename or ftruncate is a test, not a hope.

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <termios.h>

#include <type_traits>

struct winsize;

namespace platform {

struct SystemCalls {
  // Files and directories.
  int (*open)(const char* path, int flags, mode_t mode);
  int (*create_unique)(char* name_template, int flags);  // mkostemp
  int (*close)(int descriptor);
  ssize_t (*read)(int descriptor, void* bytes, size_t count);
  ssize_t (*write)(int descriptor, const void* bytes, size_t count);
  ssize_t (*pread)(int descriptor, void* bytes, size_t count, off_t offset);
  ssize_t (*pwrite)(int descriptor, const void* bytes, size_t count, off_t offset);
  int (*fsync)(int descriptor);
  int (*ftruncate)(int descriptor, off_t length);
  off_t (*lseek)(int descriptor, off_t offset, int whence);
  int (*fstat)(int descriptor, struct stat* info);
  int (*stat)(const char* path, struct stat* info);
  int (*lstat)(const char* path, struct stat* info);
  int (*access)(const char* path, int mode);
  int (*fchmod)(int descriptor, mode_t mode);
  mode_t (*umask)(mode_t mask);
  int (*fcntl)(int descriptor, int command, int argument);
  int (*flock)(int descriptor, int operation);
  int (*rename)(const char* from, const char* to);
  int (*rename_no_replace)(const char* from, const char* to);  // renameat2 RENAME_NOREPLACE
  int (*link)(const char* from, const char* to);
  int (*unlink)(const char* path);
  ssize_t (*readlink)(const char* path, char* target, size_t size);
  DIR* (*opendir)(const char* path);
  dirent* (*readdir)(DIR* directory);
  int (*closedir)(DIR* directory);
  int (*memfd_create)(const char* name, unsigned int flags);
  int (*pipe2)(int descriptors[2], int flags);
  int (*poll)(pollfd* descriptors, nfds_t count, int milliseconds);
  // The terminal.
  int (*isatty)(int descriptor);
  int (*tcgetattr)(int descriptor, struct termios* settings);
  int (*tcsetattr)(int descriptor, int when, const struct termios* settings);
  pid_t (*tcgetpgrp)(int descriptor);
  int (*window_size)(int descriptor, struct winsize* size);  // ioctl TIOCGWINSZ
  // Processes and signals.
  pid_t (*fork)();
  pid_t (*waitpid)(pid_t child, int* status, int options);
  int (*execv)(const char* path, char* const arguments[]);
  void (*exit_now)(int status);  // _exit
  pid_t (*getpgrp)();
  int (*sigaction)(int signal_number, const struct sigaction* action, struct sigaction* old);
  int (*sigprocmask)(int how, const sigset_t* set, sigset_t* old);
  int (*sigaltstack)(const stack_t* stack, stack_t* old);
  int (*raise)(int signal_number);
};

// The table in use: the real calls unless a test has replaced some.
SystemCalls& system_calls();

// Puts `replacement` in one entry of the table for the life of the object, then the entry
// it found back. For tests: `ReplacedSystemCall failing(system_calls().fsync, fail_fsync);`
template <typename Call>
class ReplacedSystemCall {
 public:
  ReplacedSystemCall(Call& entry, std::type_identity_t<Call> replacement)
      : entry_(entry), saved_(entry) {
    entry_ = replacement;
  }
  ~ReplacedSystemCall() { entry_ = saved_; }
  ReplacedSystemCall(const ReplacedSystemCall&) = delete;
  ReplacedSystemCall& operator=(const ReplacedSystemCall&) = delete;

 private:
  Call& entry_;
  Call saved_;
};

}  // namespace platform
