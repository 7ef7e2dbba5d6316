#pragma once
// What every fuzz target shares: a check that stops the run with the failed condition
// (fuzz builds keep NDEBUG, so assert would be gone), and a scratch directory whose
// subdirectory ROOT is the disk under test, so that a file made beside ROOT shows an
// operation that reached outside the directory.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.hpp"
#include "tests/support/test_machine.hpp"

namespace fuzz {

using Input = std::span<const std::uint8_t>;

[[noreturn]] void fail(const char* condition, const char* file, int line);

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::fuzz::fail(#condition, __FILE__, __LINE__))

std::string text_of(Input input);

// A console that checks, before handing each call on to the virtual console, that every
// text starts on the screen and ends within its row, and that every line runs between
// points of the pixel surface.
class BoundsCheckedConsole : public platform::Console {
 public:
  explicit BoundsCheckedConsole(platform::VirtualConsole& inner) : inner_(inner) {}

  void cls() override { inner_.cls(); }
  void color(platform::Colour foreground, platform::Colour background) override {
    inner_.color(foreground, background);
  }
  void locate(int row, int column) override;
  void show_cursor(bool visible) override { inner_.show_cursor(visible); }
  void print(std::string_view text) override;
  void print_line(std::string_view text) override;
  int cursor_row() const override { return inner_.cursor_row(); }
  int cursor_column() const override { return inner_.cursor_column(); }
  void screen_text() override { inner_.screen_text(); }
  void screen_graphics() override { inner_.screen_graphics(); }
  platform::ScreenMode screen_mode() const override { return inner_.screen_mode(); }
  void line(int x1, int y1, int x2, int y2, std::uint16_t style) override;
  std::string inkey() override { return inner_.inkey(); }
  std::string wait_key() override { return inner_.wait_key(); }
  void set_text_field(bool open) override { inner_.set_text_field(open); }
  void beep() override { inner_.beep(); }
  void pause_seconds(int seconds) override { inner_.pause_seconds(seconds); }
  std::string system_date() override { return inner_.system_date(); }
  platform::UtcTime utc_now() override { return inner_.utc_now(); }

 private:
  int columns() const;

  platform::VirtualConsole& inner_;
};

class FuzzDirectory {
 public:
  FuzzDirectory();

  platform::Disk& disk() { return disk_; }
  const std::filesystem::path& root() const { return root_; }
  // Empties ROOT and removes anything that appeared beside it.
  void reset();
  // True when the scratch directory holds ROOT and nothing else.
  bool nothing_outside_root() const;
  // The entries of ROOT, sorted.
  std::vector<std::string> entries() const;
  void write_file(std::string_view name, Input bytes) const;
  std::vector<std::uint8_t> read_file(std::string_view name) const;

 private:
  testing_support::ScratchDirectory scratch_;
  std::filesystem::path root_;
  platform::Disk disk_;
};

}  // namespace fuzz
