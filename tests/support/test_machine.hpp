#pragma once
// A virtual machine over a scratch directory that is removed when the test ends.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.hpp"
#include "platform/virtual/virtual_console.hpp"
#include "platform/virtual/virtual_programs.hpp"

namespace testing_support {

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The virtual console that keeps row 9 as it stood at each pause: the messages that the
// programs show there for one second before they clear the row again.
class MessageKeepingConsole : public platform::VirtualConsole {
 public:
  using VirtualConsole::VirtualConsole;
  void pause_seconds(int seconds) override;
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

struct TestMachine {
  explicit TestMachine(std::string_view keys = "", std::string date = "06-15-1996");

  ScratchDirectory directory;
  MessageKeepingConsole console;
  platform::Disk disk;
  platform::VirtualPrograms programs{console};
  platform::Machine machine{console, disk, programs};

  // Runs a main procedure to its end or until the key script is used up.
  // Returns "started WV", "out of keys", "returned" or "failed: MESSAGE".
  std::string run(platform::MainProcedure main_procedure);

  void write_file(std::string_view name, const std::vector<std::uint8_t>& bytes) const;
  std::vector<std::uint8_t> read_file(std::string_view name) const;
  bool has_file(std::string_view name) const;
  // The directory's file names, sorted.
  std::vector<std::string> files() const;
  // Every entry of the directory with its bytes (none for a subdirectory), so that a test
  // can compare the whole directory before and after a run.
  std::map<std::string, std::vector<std::uint8_t>> contents() const;
};

// The bytes of a text, as the tests write and compare file contents.
inline std::vector<std::uint8_t> bytes_of(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A whole file as text (empty when it cannot be read), and a file written with TEXT.
std::string read_text_file(const std::filesystem::path& path);
void write_text_file(const std::filesystem::path& path, std::string_view text);

// Rows of the text screen as text (code page 437 bytes of 32 to 126 as they are, others
// as "\xNN" would be unreadable, so they are shown as '#').
std::string screen_row(const platform::VirtualConsole& console, int row);
// The foreground and background colours of a row as two lines of hex digits.
std::string row_colours(const platform::VirtualConsole& console, int row);

}  // namespace testing_support
