/*
 * Finds the file to start for a program name. search_directories builds the ordered list,
 * find_program joins each directory with the name and stops at the first path its predicate
 * accepts, and is_executable_file has the signature that predicate needs. own_directory gives a
 * directory fit to be the first of the list; its "" on failure is what search_directories skips.
 */
#include "platform/terminal/program_lookup.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/system_io.hpp"

namespace platform {

std::vector<std::string> search_directories(std::string_view first, const char* path) {
  std::vector<std::string> directories;
  if (!first.empty()) directories.emplace_back(first);
  if (path == nullptr) return directories;
  std::string_view rest = path;
  while (true) {
    std::size_t colon = rest.find(':');
    // Without a colon left, `colon` is npos and substr() takes the whole rest, so the last entry
    // is handled before the loop ends.
    std::string_view entry = rest.substr(0, colon);
    // An empty or relative entry would name the current directory, which is the data
    // directory: a program placed among the data files is never started.
    if (entry.starts_with('/')) directories.emplace_back(entry);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return directories;
}

std::optional<std::string> find_program(std::string_view name,
                                        const std::vector<std::string>& directories,
                                        bool (*is_program)(const std::string& path)) {
  for (const std::string& directory : directories) {
    std::string candidate = directory + "/" + std::string(name);
    if (is_program(candidate)) return candidate;
  }
  return std::nullopt;
}

bool is_executable_file(const std::string& path) {
  struct stat info {};
  // The status comes first because it fills `info`. The regular-file test is needed since
  // directories carry execute permission too.
  return path_status(path, info) && S_ISREG(info.st_mode) && may_access(path, X_OK);
}

std::string own_directory() {
  std::error_code error;
  std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return binary.parent_path().string();
}

}  // namespace platform
