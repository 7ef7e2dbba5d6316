#pragma once
// The terminal backend's few system calls that need care, each in one place: writes that
// survive signals and partial writes, and reads and waits on descriptors.

#include <sys/types.h>

#include <string_view>

namespace platform {

using WriteCall = ssize_t (*)(int descriptor, const void* bytes, size_t count);

// Writes every byte, retrying a write interrupted by a signal and continuing after a
// partial one. False when a write fails (errno says why). Only calls `write`, so it may
// be used in a signal handler.
bool write_all(int descriptor, std::string_view bytes, WriteCall write_call);
bool write_all(int descriptor, std::string_view bytes);

// Reads what is waiting, up to `count` bytes; retried when interrupted. As read(2).
ssize_t read_some(int descriptor, void* bytes, size_t count);
// Reads up to `count` bytes from `offset` of a file; retried when interrupted. As pread(2).
ssize_t read_at(int descriptor, void* bytes, size_t count, off_t offset);

}  // namespace platform
