#include "platform/terminal/screen_handover.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/system_io.hpp"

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

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// The variable comes from the environment, so it is trusted only as far as it names a
// descriptor this suite makes: a memory file of the hand-over name. Anything else (a
// terminal, a file of the user, a number that is no descriptor) is neither read nor closed.
std::optional<int> handover_descriptor() {
  const char* text = std::getenv(handover_variable);
  if (text == nullptr) return std::nullopt;
  std::string_view digits(text);
  int descriptor = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), descriptor);
  if (error != std::errc() || end != digits.data() + digits.size() || descriptor < 0) {
    return std::nullopt;
  }
  std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  char target[64] = {};
  ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
  std::string expected = std::string("/memfd:") + handover_memory_file_name;
  if (length <= 0 ||
      !std::string_view(target, static_cast<std::size_t>(length)).starts_with(expected)) {
    return std::nullopt;
  }
  return descriptor;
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
  // Not close-on-exec: the descriptor is what the next program inherits. A memory file
  // leaves nothing behind, also when the next program is not of the suite.
  int descriptor = ::memfd_create(handover_memory_file_name, 0);
  if (descriptor < 0) return false;
  auto bytes = encode_screen(screen);
  bool written = write_all(
      descriptor, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written || ::setenv(handover_variable, std::to_string(descriptor).c_str(), 1) != 0) {
    ::close(descriptor);
    return false;
  }
  return true;
}

void cancel_handover() {
  if (std::optional<int> descriptor = handover_descriptor()) ::close(*descriptor);
  ::unsetenv(handover_variable);
}

std::optional<Screen> take_handed_over_screen() {
  std::optional<int> descriptor = handover_descriptor();
  std::optional<Screen> screen;
  if (descriptor) {
    std::vector<std::uint8_t> bytes(text_size + surface_size + 1);
    ssize_t got = read_at(*descriptor, bytes.data(), bytes.size(), 0);
    if (got >= 0) screen = decode_screen(std::span(bytes.data(), static_cast<std::size_t>(got)));
  }
  cancel_handover();
  return screen;
}

}  // namespace platform
