/*
 * Gives each test a directory of its own, a scripted console and a disk over that directory, with
 * helpers to compare files and screen rows. A test writes its files, calls run with a main
 * procedure, then looks at the directory and the console. The file helpers go straight to the file
 * system and not through the machine's disk, so they show what is really there.
 */
#include "tests/support/test_machine.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "suite-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place and returns a pointer into `pattern`, which is why the
  // string must be writable and path_ takes a copy.
  char* made = ::mkdtemp(pattern.data());
  if (made == nullptr) throw std::runtime_error("cannot make a scratch directory");
  path_ = made;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

void MessageKeepingConsole::pause_seconds(int seconds) {
  std::string row = row_text(9);
  // Cuts the padding: with the last non-blank at index 4, five characters are kept. On a blank row
  // find_last_not_of gives npos, which plus 1 is 0, so an empty message is stored.
  messages_.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
  VirtualConsole::pause_seconds(seconds);
}

// The directory is declared before the disk and so is made first; the disk needs its path.
TestMachine::TestMachine(std::string_view keys, std::string date)
    : console(platform::parse_key_script(keys), std::move(date)), disk(directory.path()) {}

std::string TestMachine::run(platform::MainProcedure main_procedure) {
  return platform::run_to_end(main_procedure, machine, programs);
}

void TestMachine::write_file(std::string_view name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(directory.path() / std::string(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A missing file gives an empty result just as an empty one does; has_file tells them apart.
std::vector<std::uint8_t> TestMachine::read_file(std::string_view name) const {
  std::ifstream in(directory.path() / std::string(name), std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool TestMachine::has_file(std::string_view name) const {
  return std::filesystem::exists(directory.path() / std::string(name));
}

std::vector<std::string> TestMachine::files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::vector<std::uint8_t>> TestMachine::contents() const {
  std::map<std::string, std::vector<std::uint8_t>> contents;
  for (const std::string& name : files()) {
    // Keeps a FIFO from being opened, which could block. A symlink to a regular file counts as
    // regular and yields the bytes of its target.
    bool regular = std::filesystem::is_regular_file(directory.path() / name);
    contents[name] = regular ? read_file(name) : std::vector<std::uint8_t>{};
  }
  return contents;
}

std::string screen_row(const platform::VirtualConsole& console, int row) {
  std::string text = console.row_text(row);
  for (char& c : text) {
    auto code = static_cast<unsigned char>(c);
    // One '#' replaces one byte, so columns keep their places: F8 is 248, above 126, and becomes
    // '#'.
    if (code < 32 || code > 126) c = '#';
  }
  return text;
}

std::string row_colours(const platform::VirtualConsole& console, int row) {
  static const char digits[] = "0123456789ABCDEF";
  std::string foreground, background;
  int columns = console.screen_mode() == platform::ScreenMode::text
                    ? platform::text_columns
                    : platform::graphics_text_columns;
  for (int column = 1; column <= columns; ++column) {
    // Rows and columns count from 1, so column n stands at index n - 1 of each line. The mask
    // keeps the index within the 16 digits: a colour of 17 would show as 1.
    foreground += digits[console.cell(row, column).foreground & 15];
    background += digits[console.cell(row, column).background & 15];
  }
  return foreground + "\n" + background;
}

std::string read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_text_file(const std::filesystem::path& path, std::string_view text) {
  // The temporary stream is closed at the end of this statement, so the text has left its buffer
  // before the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace testing_support
