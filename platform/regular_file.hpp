#pragma once
// Reading an input file that a user names on the command line.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Hands the bytes of the file at `path` to `take`, a piece at a time in order, so that a
// file of any size is read in little memory; `take` ends the reading early by returning
// false. Only a regular file is read: the open never blocks (a FIFO without a writer) and
// a directory, FIFO, device or socket is refused. False, with the reason in `error`
// ("sked.csv is no regular file", "cannot read sked.csv: No such file or directory"), when
// it cannot be read.
bool read_regular_file(const std::string& path, const std::function<bool(std::string_view)>& take,
                       std::string& error);

}  // namespace platform
