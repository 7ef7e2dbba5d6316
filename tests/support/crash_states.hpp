#pragma once
// The states of a directory that a kill or a power cut could leave while a program works
// in it, in the manner of ALICE and CrashMonkey: the program's renames, deletions and
// syncs are watched (see call_faults), and before each of them, and at the end, two states
// are kept.
//   kill:       the directory as it is at that moment (what was written is in the page
//               cache and survives the end of the process);
//   power cut:  only what was synced: the entries as of the last sync of the directory,
//               each with the bytes of its file as of that file's last sync (a file never
//               synced since it was made comes back empty, as on ext4 with delayed
//               allocation; one that was there before the run keeps its old bytes).

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

using DirectoryState = std::map<std::string, std::vector<std::uint8_t>>;

struct CrashState {
  std::string
      description;  // "kill before call 3", "power cut before call 3", "power cut at the end"
  DirectoryState files;
};

// Watches the calls from its construction to its destruction; the directory's files as
// they are at the construction count as synced.
class CrashRecorder {
 public:
  explicit CrashRecorder(std::filesystem::path directory);
  ~CrashRecorder();
  CrashRecorder(const CrashRecorder&) = delete;
  CrashRecorder& operator=(const CrashRecorder&) = delete;

  // Every state kept so far, and the two of the present moment.
  std::vector<CrashState> states() const;

 private:
  void before_call();
  void after_sync(int descriptor);
  std::map<std::string, ino_t> entries() const;
  DirectoryState power_cut_state() const;

  std::filesystem::path directory_;
  ino_t directory_inode_ = 0;
  std::map<std::string, ino_t> synced_entries_;
  std::map<ino_t, std::vector<std::uint8_t>> synced_bytes_;
  std::vector<CrashState> states_;
};

// Writes the state into `directory`, which is emptied first.
void lay_out(const std::filesystem::path& directory, const DirectoryState& state);
// The files of `directory` with their bytes.
DirectoryState state_of(const std::filesystem::path& directory);

}  // namespace testing_support
