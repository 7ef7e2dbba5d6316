#pragma once
// What can stand under a data file's name in place of a regular file of the directory:
// symlinks (to a file outside, dangling, to a device), a FIFO, a device node, a directory,
// and a case twin (a second file whose name differs only in case). The disk refuses each.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

enum class Impostor {
  symlink_outside,
  dangling_symlink,
  device_symlink,
  fifo,
  device_node,
  directory,
  case_twin,
};

const std::vector<Impostor>& every_impostor_kind();
std::string describe(Impostor kind);

// Makes `name` in `directory` of the kind. The symlinks point into `outside`, whose file
// "TARGET.TXT" holds outside_content. False when the machine does not allow it (a device
// node needs root): the case is then not run.
bool make_impostor(const std::filesystem::path& directory, std::string_view name, Impostor kind,
                   const std::filesystem::path& outside);

constexpr std::string_view outside_content = "a file outside the data directory";

// True when `outside` holds TARGET.TXT, unchanged, and nothing else.
bool outside_untouched(const std::filesystem::path& outside);

// True when `name` in `directory` is still what make_impostor made of it.
bool impostor_kept(const std::filesystem::path& directory, std::string_view name, Impostor kind);

}  // namespace testing_support
