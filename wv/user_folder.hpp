#pragma once
// The suite's folder in one of the user's base directories: $XDG_..._HOME/shortwave-suite
// when that variable holds an absolute path (an empty or relative one is ignored), else
// HOME/FALLBACK/shortwave-suite.

#include <filesystem>
#include <optional>

namespace wv {

// No folder when neither the variable nor a non-empty HOME can be used.
std::optional<std::filesystem::path> suite_user_folder(const char* xdg_home, const char* home,
                                                       const std::filesystem::path& fallback);

}  // namespace wv
