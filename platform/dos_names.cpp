/*
 * Decides which names are DOS names and finds the directory entries that match one. look_up
 * applies is_dos_name to the wanted name and to each entry, then compares both in upper case.
 */
#include "platform/dos_names.hpp"

#include <algorithm>
#include <cstring>

#include "platform/system_io.hpp"
#include "platform/text.hpp"

namespace platform {
namespace {

bool is_dos_character(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  // strchr also finds the terminating null, so zero has to be excluded separately.
  return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != 0;
}

}  // namespace

bool is_dos_name(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
  // Rejects "A.", whose dot has nothing after it. A second dot fails below as a character: "A.B.C"
  // has the extension "B.C".
  if (dot != std::string_view::npos && extension.empty()) return false;
  auto all_dos = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(),
                       [](char c) { return is_dos_character(static_cast<unsigned char>(c)); });
  };
  return all_dos(base) && all_dos(extension);
}

Lookup look_up(const std::filesystem::path& root, std::string_view name) {
  Lookup found;
  // An invalid name gives the same result as a missing file: no entry and error 0.
  if (!is_dos_name(name)) return found;
  std::string wanted = upper_case(name);
  DirectoryEntries entries = directory_entries(root.string());
  if (entries.error != 0) {
    found.error = entries.error;
    return found;
  }
  // The scan goes on after a match, because a twin may follow.
  for (const std::string& entry_name : entries.names) {
    if (!is_dos_name(entry_name) || upper_case(entry_name) != wanted) continue;
    if (found.entry) {
      found.twin = entry_name;
    } else {
      found.entry = entry_name;
    }
  }
  return found;
}

}  // namespace platform
