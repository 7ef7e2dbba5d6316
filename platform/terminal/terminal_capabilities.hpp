#pragma once
// What the environment says about the terminal the suite runs on: whether its type can
// place the cursor at all, and whether it shows UTF-8 (the locale's character set, or the
// setting that forces it). Pure functions of the variables' texts, so that a table tests
// them.

#include <string>
#include <string_view>

#include "platform/environment.hpp"

namespace platform {

// False for a TERM the suite cannot draw on: unset or empty, "dumb", and the other types
// of terminals without cursor addressing (printing terminals, Emacs's plain buffers).
bool has_cursor_addressing(const char* term);

// The line on standard error for such a terminal (without the program's name).
std::string unusable_terminal_message(const char* term);

// True when the character set of the locale (LC_ALL, else LC_CTYPE, else LANG, as the C
// library takes them) is UTF-8, or when `force` is "1"; `force` "0" says no. Any of them
// may be null.
bool shows_utf8(const char* force, const char* lc_all, const char* lc_ctype, const char* lang);

}  // namespace platform
