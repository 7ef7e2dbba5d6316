#pragma once
// Writes a file anew and puts it in place of the old one in one step: the bytes go into a
// temporary file in the same folder, which is synced and then renamed over the file's
// name. Until then the old file is untouched, and a write that fails or is abandoned
// leaves nothing behind. A name that stands for a symbolic link, a directory, a FIFO or a
// device is refused: the file is never written through a link. The streamed use of
// platform/replacement, with a hidden unique name and no crash note.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // Removes the temporary file unless commit() put it in place.
  ~ReplacingFile();

  // Makes the temporary file beside `path`. False, with error() saying why, when `path`
  // names something other than a regular file or the folder cannot be written.
  bool open(const std::filesystem::path& path);
  bool write(std::string_view bytes);
  // Syncs the new file, renames it over `path` and syncs the folder. The new file gets the
  // permissions of the old one, or those of a new file when there was none.
  bool commit();

  const std::string& error() const { return error_; }

 private:
  bool fail(std::string what);
  void discard();

  std::filesystem::path path_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
  std::string error_;
};

}  // namespace platform
