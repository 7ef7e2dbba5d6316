#pragma once
// DOS file names in a directory of another system: which names are DOS names, and which
// entries of a directory answer to one, compared without regard to case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True for an 8.3 name of DOS characters: 1 to 8 characters, optionally a dot and 1 to 3
// more; letters, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~ only (no blank, no path
// separator, no control or non-ASCII character).
bool is_dos_name(std::string_view name);

// The entries that stand for a DOS name: normally one or none; two or more are twins
// that differ only in case, and no operation guesses between them.
// A directory that cannot be read (EIO, EMFILE, ENOMEM) gives a failed lookup, which is
// never taken for a missing file: `error` keeps its errno.
struct Lookup {
  std::optional<std::string> entry;
  std::optional<std::string> twin;
  int error = 0;
};

// The entries of `root` that answer to the DOS name `name`.
Lookup look_up(const std::filesystem::path& root, std::string_view name);

}  // namespace platform
