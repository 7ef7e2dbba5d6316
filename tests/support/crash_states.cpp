/*
 * Records what a directory would hold if the program were killed, or the power cut, at each
 * watched system call. The watcher set by the constructor takes two snapshots before a call: the
 * directory as it stands, and what the syncs so far have secured. For the second, names and
 * contents are tracked apart, as syncing a directory secures its names and syncing a file its
 * bytes. lay_out puts a recorded state back into a directory.
 */
#include "tests/support/crash_states.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/support/call_faults.hpp"

namespace testing_support {
namespace {

// Gives 0 when the path cannot be examined.
ino_t inode_of(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::vector<std::uint8_t> bytes_at(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

DirectoryState state_of(const std::filesystem::path& directory) {
  DirectoryState state;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    state[entry.path().filename().string()] = bytes_at(entry.path());
  }
  return state;
}

// Empties the directory first, so that afterwards it holds the files of the state and nothing
// else.
void lay_out(const std::filesystem::path& directory, const DirectoryState& state) {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    std::filesystem::remove_all(entry.path());
  }
  for (const auto& [name, bytes] : state) {
    std::ofstream out(directory / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
}

CrashRecorder::CrashRecorder(std::filesystem::path directory)
    : directory_(std::move(directory)), directory_inode_(inode_of(directory_)) {
  // Whatever is there at the start counts as already synced.
  synced_entries_ = entries();
  for (const auto& [name, inode] : synced_entries_) {
    synced_bytes_[inode] = bytes_at(directory_ / name);
  }
  watch_calls([this](FaultyCall call, int descriptor, CallMoment moment) {
    if (call == FaultyCall::opendir) return;
    if (moment == CallMoment::before) before_call();
    if (moment == CallMoment::after && call == FaultyCall::fsync) after_sync(descriptor);
  });
}

// The watcher holds a pointer to this recorder, so it must go before the recorder does.
CrashRecorder::~CrashRecorder() { watch_calls({}); }

std::map<std::string, ino_t> CrashRecorder::entries() const {
  std::map<std::string, ino_t> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
    names[entry.path().filename().string()] = inode_of(entry.path());
  }
  return names;
}

void CrashRecorder::before_call() {
  // Two states are added per call, so with four recorded this is call 3.
  std::string call = std::to_string(states_.size() / 2 + 1);
  states_.push_back({"kill before call " + call, state_of(directory_)});
  states_.push_back({"power cut before call " + call, power_cut_state()});
}

void CrashRecorder::after_sync(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    // A sync of some other directory secures no names here.
    if (info.st_ino == directory_inode_) synced_entries_ = entries();
    return;
  }
  // Read through the descriptor's own entry in /proc: the file may be open for writing only.
  synced_bytes_[info.st_ino] = bytes_at("/proc/self/fd/" + std::to_string(descriptor));
}

DirectoryState CrashRecorder::power_cut_state() const {
  DirectoryState state;
  for (const auto& [name, inode] : synced_entries_) {
    // Contents are found by inode, so a synced file keeps its bytes through a rename. A name whose
    // file was never synced comes back empty.
    auto synced = synced_bytes_.find(inode);
    state[name] = synced == synced_bytes_.end() ? std::vector<std::uint8_t>{} : synced->second;
  }
  return state;
}

std::vector<CrashState> CrashRecorder::states() const {
  std::vector<CrashState> all = states_;
  all.push_back({"kill at the end", state_of(directory_)});
  all.push_back({"power cut at the end", power_cut_state()});
  return all;
}

}  // namespace testing_support
