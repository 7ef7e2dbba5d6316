#pragma once
// Text helpers of the platform layer: DOS names and typed keys compare and show letters in
// upper case, whatever the locale says.

#include <string>
#include <string_view>

namespace platform {

// The text with the ASCII letters a-z in upper case; every other byte stays as it is.
std::string upper_case(std::string_view text);

}  // namespace platform
