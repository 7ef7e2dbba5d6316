#pragma once
// The suite's system calls, each wrapped once over the table of system_calls.hpp: a call
// interrupted by a signal is retried here and nowhere else (close and poll excepted, each
// saying why), partial reads and writes are continued, and a failure keeps errno.

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <termios.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct winsize;

namespace platform {

// Writes every byte, retrying a write interrupted by a signal and continuing after a
// partial one. False when a write fails (errno says why). Only calls `write`, so it may
// be used in a signal handler.
bool write_all(int descriptor, std::string_view bytes);

// Reads what is waiting, up to `count` bytes. As read(2).
ssize_t read_some(int descriptor, void* bytes, size_t count);

// Reads `size` bytes from `offset` of a file, continuing after partial reads until the end
// of the file. How many bytes were read; -1 when a read fails.
ssize_t read_at(int descriptor, std::uint8_t* data, std::size_t size, std::int64_t offset);
// Writes all `size` bytes at `offset`; false when a write fails or takes nothing (a full
// disk).
bool write_all_at(int descriptor, const std::uint8_t* data, std::size_t size, std::int64_t offset);

// As open(2).
int open_file(const std::string& path, int flags, mode_t mode);
// As mkostemp(3): creates a file of a new name, the template's six X filled in.
int create_unique_file(std::vector<char>& name_template, int flags);
// Closes an open descriptor and marks it closed (-1). Never retried: on Linux the
// descriptor is gone even when close reports EINTR.
void close_descriptor(int& descriptor);
// As flock(2).
int lock_file(int descriptor, int operation);
// As fsync(2), ftruncate(2), lseek(2): true (or the new offset) when it worked.
bool sync_file(int descriptor);
// Syncs the directory itself, so that the names made or renamed in it last through a power
// failure; false, with errno, when it cannot be opened or synced.
bool sync_directory(const std::string& path);
bool truncate_file(int descriptor, std::int64_t length);
off_t seek_file(int descriptor, off_t offset, int whence);
// As fstat(2), stat(2) and lstat(2) (the link itself).
bool file_status(int descriptor, struct stat& info);
bool path_status(const std::string& path, struct stat& info);
bool link_status(const std::string& path, struct stat& info);
// As access(2), fchmod(2), umask(2), fcntl(2).
bool may_access(const std::string& path, int mode);
bool change_mode(int descriptor, mode_t mode);
mode_t set_creation_mask(mode_t mask);
int control_descriptor(int descriptor, int command, int argument);

// As rename(2) (replacing the target), renameat2(2) with RENAME_NOREPLACE (never
// replacing it), link(2) and unlink(2).
bool rename_path(const std::string& from, const std::string& to);
bool rename_without_replacing(const std::string& from, const std::string& to);
bool link_path(const std::string& from, const std::string& to);
bool unlink_path(const std::string& path);
// As readlink(2).
ssize_t read_link(const std::string& path, char* target, size_t size);
// The names in a directory, "." and ".." included, as far as it could be read; `error`
// is the errno of a failed opendir or readdir (0: all read).
struct DirectoryEntries {
  std::vector<std::string> names;
  int error = 0;
};
DirectoryEntries directory_entries(const std::string& path);

// As memfd_create(2) and pipe2(2).
int create_memory_file(const char* name, unsigned int flags);
bool make_pipe(int descriptors[2], int flags);
// As poll(2). Not retried: a signal that interrupts it may have changed what the caller
// waits for, so the caller looks again.
int poll_descriptors(pollfd* descriptors, nfds_t count, int milliseconds);

// The terminal: isatty(3), tcgetattr(3), tcsetattr(3), tcgetpgrp(3), getpgrp(2) and the
// window size (ioctl TIOCGWINSZ). Safe in a signal handler.
bool is_terminal(int descriptor);
bool terminal_settings(int descriptor, struct termios& settings);
bool set_terminal_settings(int descriptor, const struct termios& settings);
pid_t terminal_foreground_group(int descriptor);
pid_t own_process_group();
bool terminal_window_size(int descriptor, struct winsize& size);

// As fork(2).
pid_t start_child();
// Waits until the child has ended; false when it cannot be waited for.
bool wait_for_child(pid_t child, int& status);
// Replaces this process by the program at `path`, with `argument0` as its only argument;
// returns only when the exec failed (errno says why).
void exec_program(const std::string& path, std::string_view argument0);
// As _exit(2): ends the process at once, without exit handlers (a child whose exec failed).
[[noreturn]] void end_process(int status);

// Signals: sigaction(2), sigprocmask(2), sigaltstack(2), raise(3). Safe in a signal
// handler.
bool set_signal_action(int signal_number, const struct sigaction* action, struct sigaction* old);
bool set_signal_mask(int how, const sigset_t* set, sigset_t* old);
bool set_signal_stack(const stack_t& stack);
void raise_signal(int signal_number);

}  // namespace platform
