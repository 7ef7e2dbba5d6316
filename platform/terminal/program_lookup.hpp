#pragma once
// Where a program started by name is found: in the directory of the running program's own
// binary, then along PATH; never in the current directory, which holds the data files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The first directory (none when it is empty), then PATH's absolute entries in order; an
// empty or relative entry, which the shell takes for the current directory, is left out.
// `path` may be null.
std::vector<std::string> search_directories(std::string_view first, const char* path);

// The path of the first `directory/name` that `is_program` accepts.
std::optional<std::string> find_program(std::string_view name,
                                        const std::vector<std::string>& directories,
                                        bool (*is_program)(const std::string& path));

// An executable regular file.
bool is_executable_file(const std::string& path);

// The directory of the running program's binary, "" when it cannot be told.
std::string own_directory();

}  // namespace platform
