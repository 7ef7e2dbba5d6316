#include "platform/terminal/screen_handover.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/terminal/system_io.hpp"

namespace platform {
namespace {

constexpr std::string_view magic = "SUITESCREEN1";
// Offsets after the magic.
constexpr std::size_t mode_at = 0, row_at = 1, column_at = 2, foreground_at = 3, background_at = 4,
                      cursor_at = 5, cells_at = 6;
constexpr std::size_t cell_bytes = 3;
constexpr std::size_t cells_size = text_rows * text_columns * cell_bytes;
constexpr std::size_t surface_size = graphics_width * graphics_height / 8;
constexpr std::size_t text_size = magic.size() + cells_at + cells_size;

constexpr std::string_view file_prefix = "suite-screen-";

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// The variable comes from the environment, so it is trusted only as far as it names a file
// this suite makes: a regular file of our own (no link) whose name has the hand-over form.
// Any other name is neither read nor removed.
bool is_handover_file(const char* name) {
  struct stat status {};
  return std::filesystem::path(name).filename().string().starts_with(file_prefix) &&
         ::lstat(name, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

}  // namespace

std::vector<std::uint8_t> encode_screen(const Screen& screen) {
  std::vector<std::uint8_t> bytes(magic.begin(), magic.end());
  bool graphics = screen.mode == ScreenMode::graphics;
  bytes.push_back(graphics ? 1 : 0);
  for (int value : {screen.row, screen.column, screen.foreground, screen.background}) {
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  bytes.push_back(screen.cursor_visible ? 1 : 0);
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row)
      bytes.insert(bytes.end(), {cell.character, cell.foreground, cell.background});
  }
  if (graphics) {
    std::vector<std::uint8_t> surface(surface_size, 0);
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
      if (screen.pixels[i] != 0) surface[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
    }
    bytes.insert(bytes.end(), surface.begin(), surface.end());
  }
  return bytes;
}

std::optional<Screen> decode_screen(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < text_size || !std::equal(magic.begin(), magic.end(), bytes.begin()))
    return std::nullopt;
  auto fields = bytes.subspan(magic.size());
  Screen screen;
  bool graphics = fields[mode_at] == 1;
  if (fields[mode_at] > 1 || bytes.size() != text_size + (graphics ? surface_size : 0))
    return std::nullopt;
  screen.mode = graphics ? ScreenMode::graphics : ScreenMode::text;
  screen.row = fields[row_at];
  screen.column = fields[column_at];
  screen.foreground = fields[foreground_at];
  screen.background = fields[background_at];
  screen.cursor_visible = fields[cursor_at] != 0;
  if (!in_range(screen.row, 1, text_rows) || !in_range(screen.column, 1, screen.columns()) ||
      !in_range(screen.foreground, 0, 15) || !in_range(screen.background, 0, 15)) {
    return std::nullopt;
  }
  std::size_t at = cells_at;
  for (auto& row : screen.cells) {
    for (Cell& cell : row) {
      cell = Cell{fields[at], static_cast<std::uint8_t>(fields[at + 1] & 15),
                  static_cast<std::uint8_t>(fields[at + 2] & 15)};
      at += cell_bytes;
    }
  }
  if (graphics) {
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
      screen.pixels[i] = (fields[at + i / 8] >> (7 - i % 8)) & 1;
    }
  }
  return screen;
}

bool hand_over_screen(const Screen& screen) {
  std::error_code error;
  std::filesystem::path directory = std::filesystem::temp_directory_path(error);  // TMPDIR first
  if (error) return false;
  std::string name = (directory / (std::string(file_prefix) + "XXXXXX")).string();
  int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return false;
  auto bytes = encode_screen(screen);
  bool written = write_all(
      descriptor, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  bool closed = ::close(descriptor) == 0;
  if (!written || !closed || ::setenv(handover_variable, name.c_str(), 1) != 0) {
    ::unlink(name.c_str());
    return false;
  }
  return true;
}

void cancel_handover() {
  const char* name = std::getenv(handover_variable);
  if (name != nullptr && is_handover_file(name)) ::unlink(name);
  ::unsetenv(handover_variable);
}

std::optional<Screen> take_handed_over_screen() {
  const char* name = std::getenv(handover_variable);
  if (name == nullptr) return std::nullopt;
  std::optional<Screen> screen;
  // O_NOFOLLOW: a name that was swapped for a link is not followed anywhere.
  int descriptor = is_handover_file(name) ? ::open(name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1;
  if (descriptor >= 0) {
    std::vector<std::uint8_t> bytes(text_size + surface_size + 1);
    std::size_t total = 0;
    ssize_t got = 0;
    while (total < bytes.size() &&
           (got = read_some(descriptor, bytes.data() + total, bytes.size() - total)) > 0) {
      total += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    if (got >= 0) screen = decode_screen(std::span(bytes.data(), total));
  }
  cancel_handover();
  return screen;
}

}  // namespace platform
