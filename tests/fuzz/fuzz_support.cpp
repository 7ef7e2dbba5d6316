/*
 * Gives the fuzz targets their way to fail, a console that checks bounds and a throwaway disk.
 * Positions and text lengths are checked against the current screen mode before a call reaches the
 * inner console, so a bad one ends the run undrawn. A directory kept across inputs holds its files
 * until reset() is called.
 */
#include "tests/fuzz/fuzz_support.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fuzz {

void fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  // Aborting makes the fuzzer report a crash and keep the input that caused it.
  std::abort();
}

std::string text_of(Input input) { return std::string(input.begin(), input.end()); }

int BoundsCheckedConsole::columns() const {
  return screen_mode() == platform::ScreenMode::graphics ? platform::graphics_text_columns
                                                         : platform::text_columns;
}

void BoundsCheckedConsole::locate(int row, int column) {
  FUZZ_CHECK(row >= 1 && row <= platform::text_rows);
  FUZZ_CHECK(column >= 1 && column <= columns());
  inner_.locate(row, column);
}

void BoundsCheckedConsole::print(std::string_view text) {
  // Columns count from 1, so cursor_column() - 1 cells lie before the text: in an 80-column row
  // five characters fit at column 76 (75 + 5 = 80) but not at 77.
  FUZZ_CHECK(cursor_column() - 1 + static_cast<int>(text.size()) <= columns());
  inner_.print(text);
}

void BoundsCheckedConsole::print_line(std::string_view text) {
  FUZZ_CHECK(cursor_column() - 1 + static_cast<int>(text.size()) <= columns());
  inner_.print_line(text);
}

void BoundsCheckedConsole::line(int x1, int y1, int x2, int y2, std::uint16_t style) {
  for (int x : {x1, x2}) FUZZ_CHECK(x >= 0 && x < platform::graphics_width);
  for (int y : {y1, y2}) FUZZ_CHECK(y >= 0 && y < platform::graphics_height);
  inner_.line(x1, y1, x2, y2, style);
}

FuzzDirectory::FuzzDirectory() : root_(scratch_.path() / "ROOT"), disk_(root_) {
  std::filesystem::create_directory(root_);
}

void FuzzDirectory::reset() {
  for (const auto& entry : std::filesystem::directory_iterator(scratch_.path())) {
    // ROOT goes too, and is made again below at the path disk_ was built with.
    std::filesystem::remove_all(entry.path());
  }
  std::filesystem::create_directory(root_);
}

bool FuzzDirectory::nothing_outside_root() const {
  auto entries = std::filesystem::directory_iterator(scratch_.path());
  return std::all_of(begin(entries), end(entries),
                     [this](const auto& entry) { return entry.path() == root_; });
}

std::vector<std::string> FuzzDirectory::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no set order; sorting lets targets compare against a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

void FuzzDirectory::write_file(std::string_view name, Input bytes) const {
  std::ofstream out(root_ / std::string(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> FuzzDirectory::read_file(std::string_view name) const {
  std::ifstream in(root_ / std::string(name), std::ios::binary);
  // A file that cannot be opened also reads as empty, so an empty result alone does not show that
  // the file exists.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace fuzz
