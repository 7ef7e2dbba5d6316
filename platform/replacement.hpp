#pragma once
// Puts a new version of a file in place of the old one. The new version is written into a
// work file beside the target, synced, and renamed over the target; then the folder is
// synced. Until the rename the old file is untouched. Two options: how the work file is
// named (a fixed NAME.new that the next start can find, or a hidden unique name), and a
// note for a crash, written after the sync and before the rename, that tells the next start
// what is left to do.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class ReplacementName { fixed, hidden_unique };

// What a fixed work name adds to the target's name.
constexpr std::string_view fixed_replacement_suffix = ".new";

// The work file of `base` in `folder`: "BASE.new" for a fixed name; for a hidden one the
// template ".BASE.XXXXXX", which create_replacement_file fills in.
std::string replacement_work_path(const std::filesystem::path& folder, std::string_view base,
                                  ReplacementName name);

// Creates the work file exclusively, so that it never opens what another put there; for a
// hidden name it fills in `path`. The descriptor, or -1 with errno set.
int create_replacement_file(std::string& path, ReplacementName name);

// Syncs the work file and closes it. False, with errno set, when the sync failed: the
// bytes may not be on the disk and the file must not replace the old one.
bool sync_replacement(int& descriptor);

// How far a replacement of a synced work file went; `error` is the errno of the failing
// step, or of the folder's sync when only that failed.
struct ReplacementReport {
  enum class Stop { crash_note, rename, none } stopped = Stop::none;
  int error = 0;
  bool folder_synced = false;
  bool replaced() const { return stopped == Stop::none; }
};

// Writes the crash note when one is given (false from it stops the replacement), renames
// the work file over `target` and syncs `folder`. Once the rename is done the replacement
// stands, whether or not the folder could be synced.
ReplacementReport put_replacement_in_place(const std::string& work, const std::string& target,
                                           const std::string& folder,
                                           const std::function<bool()>& crash_note = {});

}  // namespace platform
