/*
 * Fills the table of system calls with the real functions and hands it out by reference. Small
 * wrappers give a plain signature to calls that take variable arguments or need fixed ones.
 * Because callers look up the entry at the time of the call, a swapped entry takes effect at once
 * for the whole process.
 */
#include "platform/system_calls.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

// The calls whose C declarations do not fit an entry as they stand (variadic, or one
// request of a general call).
int open_call(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
// The third argument is an int, so commands that need a pointer do not fit through this entry.
int fcntl_call(int descriptor, int command, int argument) {
  return ::fcntl(descriptor, command, argument);
}
// The kernel checks and renames in one step: an existing `to` gives EEXIST, with no gap in which
// it could appear.
int rename_no_replace_call(const char* from, const char* to) {
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
int window_size_call(int descriptor, struct winsize* size) {
  return ::ioctl(descriptor, TIOCGWINSZ, size);
}

// Constant-initialised, so that a signal handler may read it at any time.
constinit SystemCalls table = {
    .open = open_call,
    .create_unique = ::mkostemp,
    .close = ::close,
    .read = ::read,
    .write = ::write,
    .pread = ::pread,
    .pwrite = ::pwrite,
    .fsync = ::fsync,
    .ftruncate = ::ftruncate,
    .lseek = ::lseek,
    .fstat = ::fstat,
    .stat = ::stat,
    .lstat = ::lstat,
    .access = ::access,
    .fchmod = ::fchmod,
    .umask = ::umask,
    .fcntl = fcntl_call,
    .flock = ::flock,
    .rename = ::rename,
    .rename_no_replace = rename_no_replace_call,
    .link = ::link,
    .unlink = ::unlink,
    .readlink = ::readlink,
    .opendir = ::opendir,
    .readdir = ::readdir,
    .closedir = ::closedir,
    .memfd_create = ::memfd_create,
    .pipe2 = ::pipe2,
    .poll = ::poll,
    .isatty = ::isatty,
    .tcgetattr = ::tcgetattr,
    .tcsetattr = ::tcsetattr,
    .tcgetpgrp = ::tcgetpgrp,
    .window_size = window_size_call,
    .fork = ::fork,
    .waitpid = ::waitpid,
    .execv = ::execv,
    .exit_now = ::_exit,
    .getpgrp = ::getpgrp,
    .sigaction = ::sigaction,
    .sigprocmask = ::sigprocmask,
    .sigaltstack = ::sigaltstack,
    .raise = ::raise,
};

}  // namespace

// The reference is to the one mutable table; nothing here locks it.
SystemCalls& system_calls() { return table; }

}  // namespace platform
