#pragma once
// The checks of the disk's operations, shared by its files: each says false, with the
// reason in the disk's words, when an operation must not go on. A refusal (a file that is
// no regular file, case twins) is also kept for the user, once per text.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_names.hpp"

namespace platform {

// "what: " and the text of errno.
std::string errno_text(std::string_view what);
// A refusal is the reason of the failure and is also kept for the user, once per text.
void refuse(std::string& reason, std::vector<std::string>& refused, std::string text);
// "a symbolic link", "a directory", "a FIFO", "a device", "a socket".
const char* kind_of_file(mode_t mode);
// Refuses, with errno EINVAL, anything of the name but a regular file.
bool is_regular_or_refuse(std::string& reason, std::vector<std::string>& refused, mode_t mode,
                          const std::string& entry);
// False, with the reason, for a lookup that failed.
bool is_known_or_note(std::string& reason, const Lookup& found);
// False, refusing, for twins.
bool is_single_or_refuse(std::string& reason, std::vector<std::string>& refused,
                         const Lookup& found);

}  // namespace platform
