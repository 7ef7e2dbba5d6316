#pragma once
// Reading a whole input file that a user names on the command line.

#include <string>

namespace platform {

// Reads the whole file at `path` into `bytes`. Only a regular file is read: the open never
// blocks (a FIFO without a writer) and a directory, FIFO, device or socket is refused.
// False, with the reason in `error` ("sked.csv is no regular file", "cannot read sked.csv:
// No such file or directory"), when it cannot be read.
bool read_regular_file(const std::string& path, std::string& bytes, std::string& error);

}  // namespace platform
