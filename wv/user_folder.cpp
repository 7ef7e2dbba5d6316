/*
 * Builds the path of the suite's folder from the two base directories and the fallback passed in,
 * without looking at the disk, so the folder need not exist.
 */
#include "wv/user_folder.hpp"

namespace wv {

std::optional<std::filesystem::path> suite_user_folder(const char* xdg_home, const char* home,
                                                       const std::filesystem::path& fallback) {
  constexpr const char* suite_folder = "shortwave-suite";
  if (xdg_home != nullptr && std::filesystem::path(xdg_home).is_absolute()) {
    return std::filesystem::path(xdg_home) / suite_folder;
  }
  if (home == nullptr || *home == '\0') return std::nullopt;
  return std::filesystem::path(home) / fallback / suite_folder;
}

}  // namespace wv
