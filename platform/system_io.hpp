#pragma once
// The platform layer's system calls that need care, each wrapped once: a call interrupted
// by a signal is retried here and nowhere else, partial reads and writes are continued,
// and a failure keeps errno.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using WriteCall = ssize_t (*)(int descriptor, const void* bytes, size_t count);

// Writes every byte, retrying a write interrupted by a signal and continuing after a
// partial one. False when a write fails (errno says why). Only calls `write`, so it may
// be used in a signal handler.
bool write_all(int descriptor, std::string_view bytes, WriteCall write_call);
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
// Closes an open descriptor and marks it closed (-1). Never retried: on Linux the
// descriptor is gone even when close reports EINTR.
void close_descriptor(int& descriptor);
// As flock(2).
int lock_file(int descriptor, int operation);

// Waits until the child has ended; false when it cannot be waited for.
bool wait_for_child(pid_t child, int& status);
// Replaces this process by the program at `path`, with `argument0` as its only argument;
// returns only when the exec failed (errno says why).
void exec_program(const std::string& path, std::string_view argument0);

}  // namespace platform
