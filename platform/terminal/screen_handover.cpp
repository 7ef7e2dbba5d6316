/*
 * Passes the screen, unread keys and terminal state from one program to the next through a memory
 * file whose descriptor number stands in an environment variable. hand_over writes the file and
 * sets the variable; the next program's take_handover decodes it and closes the descriptor, or
 * keeps it when the sender waits. In that case hand_back overwrites the same file, and the waiting
 * program reads it with take_hand_back after the other has ended. The decoders check every length
 * before they read, and a file that does not fit exactly is refused as a whole.
 */
#include "platform/terminal/screen_handover.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system_io.hpp"

namespace platform {
namespace {

// Both the start of every encoded screen and the mark reads_handover looks for in a program file,
// so a change here affects both.
constexpr std::string_view magic = "SUITESCREEN1";
// Offsets after the magic.
constexpr std::size_t mode_at = 0, row_at = 1, column_at = 2, foreground_at = 3, background_at = 4,
                      cursor_at = 5, cells_at = 6;
// Character, foreground and background, one byte each, in that order.
constexpr std::size_t cell_bytes = 3;
constexpr std::size_t cells_size = text_rows * text_columns * cell_bytes;
// One bit for each pixel, against one element for each in Screen.
constexpr std::size_t surface_size = graphics_width * graphics_height / 8;
constexpr std::size_t text_size = magic.size() + cells_at + cells_size;

// After the screen: a byte of flags, the shell's settings (2-byte length, then the bytes)
// and the unread input (4-byte length, then the bytes); lengths little-endian.
constexpr std::uint8_t kept_flag = 1, shown_flag = 2, waits_flag = 4, handed_back_flag = 8;
// More than any screen and a long paste; a larger file is no hand-over of ours.
constexpr std::size_t largest_handover = 16 << 20;

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// Lowest byte first: 200 in two bytes is C8 00. number_at reads it back.
void put_number(std::vector<std::uint8_t>& bytes, std::size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Does no bounds check of its own; callers pass a span that take_bytes has already found long
// enough.
std::size_t number_at(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::size_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<std::size_t>(bytes[at + i]) << (8 * i);
  return value;
}

// Takes `size` bytes from `at` on, if there are so many.
std::optional<std::span<const std::uint8_t>> take_bytes(std::span<const std::uint8_t> bytes,
                                                        std::size_t& at, std::size_t size) {
  // `at` must not be past the end, or the unsigned subtraction would wrap. Written this way, a
  // huge `size` from the file cannot overflow a sum.
  if (bytes.size() - at < size) return std::nullopt;
  auto taken = bytes.subspan(at, size);
  at += size;
  return taken;
}

// The whole content of a hand-over file, or nullopt when it cannot be read or is too large.
std::optional<std::vector<std::uint8_t>> read_whole(int descriptor) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[65536];
  while (bytes.size() <= largest_handover) {
    // Each read names its offset, the count of bytes so far, so it does not depend on where the
    // last write left the file position.
    ssize_t got = read_at(descriptor, block, sizeof block, static_cast<off_t>(bytes.size()));
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), block, block + got);
  }
  return std::nullopt;
}

std::optional<Handover> read_handover(int descriptor) {
  std::optional<std::vector<std::uint8_t>> bytes = read_whole(descriptor);
  if (!bytes) return std::nullopt;
  return decode_handover(*bytes);
}

// The variable comes from the environment, so it is trusted only as far as it names a
// descriptor this suite makes: a memory file of the hand-over name. Anything else (a
// terminal, a file of the user, a number that is no descriptor) is neither read nor closed.
std::optional<int> handover_descriptor() {
  const char* text = std::getenv(handover_variable);
  if (text == nullptr) return std::nullopt;
  std::string_view digits(text);
  int descriptor = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), descriptor);
  // The whole text must be the number: "3x" stops at the 'x' and "-1" parses but is negative, so
  // both are refused.
  if (error != std::errc() || end != digits.data() + digits.size() || descriptor < 0) {
    return std::nullopt;
  }
  std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  char target[64] = {};
  ssize_t length = read_link(link, target, sizeof target - 1);
  std::string expected = std::string("/memfd:") + handover_memory_file_name;
  if (length <= 0 ||
      !std::string_view(target, static_cast<std::size_t>(length)).starts_with(expected)) {
    return std::nullopt;
  }
  return descriptor;
}

}  // namespace

// Writes the magic, six one-byte fields in the order of the offsets above, the cells row by row,
// and in graphics mode the packed surface. decode_screen depends on this order.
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
      // The leftmost pixel of eight is the highest bit: pixel 10 goes to byte 1 as 0x80 >> 2 =
      // 0x20.
      if (screen.pixels[i] != 0) surface[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
    }
    bytes.insert(bytes.end(), surface.begin(), surface.end());
  }
  return bytes;
}

std::optional<Screen> decode_screen(std::span<const std::uint8_t> bytes) {
  // The size is tested first, since the comparison and the fixed fields below read without further
  // checks.
  if (bytes.size() < text_size || !std::equal(magic.begin(), magic.end(), bytes.begin()))
    return std::nullopt;
  auto fields = bytes.subspan(magic.size());
  Screen screen;
  bool graphics = fields[mode_at] == 1;
  // The length must match the mode exactly, so a text screen with bytes after it is refused too.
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
      // A cell's colours are cut to 0 to 15, while a current colour out of that range refuses the
      // whole screen.
      cell = Cell{fields[at], static_cast<std::uint8_t>(fields[at + 1] & 15),
                  static_cast<std::uint8_t>(fields[at + 2] & 15)};
      at += cell_bytes;
    }
  }
  if (graphics) {
    // `at` now stands just past the last cell, where the surface begins.
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
      screen.pixels[i] = (fields[at + i / 8] >> (7 - i % 8)) & 1;
    }
  }
  return screen;
}

// The tail has no marks of its own: decode_handover must take flags, settings and input in this
// same order, with the same length sizes.
std::vector<std::uint8_t> encode_handover(const Handover& handover) {
  std::vector<std::uint8_t> bytes = encode_screen(handover.screen);
  std::uint8_t flags = 0;
  if (handover.terminal_kept) flags |= kept_flag;
  if (handover.screen_shown) flags |= shown_flag;
  if (handover.parent_waits) flags |= waits_flag;
  if (handover.handed_back) flags |= handed_back_flag;
  bytes.push_back(flags);
  put_number(bytes, handover.shell_settings.size(), 2);
  bytes.insert(bytes.end(), handover.shell_settings.begin(), handover.shell_settings.end());
  put_number(bytes, handover.unread_input.size(), 4);
  bytes.insert(bytes.end(), handover.unread_input.begin(), handover.unread_input.end());
  return bytes;
}

std::optional<Handover> decode_handover(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < text_size) return std::nullopt;
  // The mode is looked at early just to learn how long the screen part is; decode_screen then
  // checks it, and refuses a mode above 1.
  bool graphics = bytes[magic.size() + mode_at] == 1;
  std::size_t at = text_size + (graphics ? surface_size : 0);
  if (bytes.size() < at) return std::nullopt;
  std::optional<Screen> screen = decode_screen(bytes.first(at));
  if (!screen) return std::nullopt;
  Handover handover;
  handover.screen = std::move(*screen);
  auto flags = take_bytes(bytes, at, 1);
  // The four flags add up to 15, so a higher value has a bit that no flag uses.
  if (!flags || (*flags)[0] > 15) return std::nullopt;
  auto settings_size = take_bytes(bytes, at, 2);
  if (!settings_size) return std::nullopt;
  auto settings = take_bytes(bytes, at, number_at(*settings_size, 0, 2));
  if (!settings) return std::nullopt;
  auto input_size = take_bytes(bytes, at, 4);
  if (!input_size) return std::nullopt;
  auto input = take_bytes(bytes, at, number_at(*input_size, 0, 4));
  // Bytes left over after the input make it no hand-over, just as missing ones do.
  if (!input || at != bytes.size()) return std::nullopt;
  handover.terminal_kept = ((*flags)[0] & kept_flag) != 0;
  handover.screen_shown = ((*flags)[0] & shown_flag) != 0;
  handover.parent_waits = ((*flags)[0] & waits_flag) != 0;
  handover.handed_back = ((*flags)[0] & handed_back_flag) != 0;
  handover.shell_settings.assign(settings->begin(), settings->end());
  handover.unread_input.assign(input->begin(), input->end());
  return handover;
}

bool reads_handover(const std::string& program_path) {
  // The mark is the magic text, which this search itself keeps in every binary of the
  // suite. Read in blocks, each searched together with the end of the block before, so
  // that a mark across two blocks is found too.
  std::ifstream program(program_path, std::ios::binary);
  std::string window;
  char block[65536];
  // The last block is usually short, which makes read() fail; gcount() still lets its bytes be
  // searched.
  while (program.read(block, sizeof block) || program.gcount() > 0) {
    window.append(block, static_cast<std::size_t>(program.gcount()));
    if (window.find(magic) != std::string::npos) return true;
    // Keeps the last 11 characters, one fewer than the mark: enough to complete a mark that is cut
    // anywhere, and the window stays small however large the program is.
    window.erase(0, window.size() - (magic.size() - 1));
  }
  return false;
}

bool hand_over(const Handover& handover) {
  // Not close-on-exec: the descriptor is what the next program inherits. A memory file
  // leaves nothing behind, also when the next program is not of the suite.
  int descriptor = create_memory_file(handover_memory_file_name, 0);
  if (descriptor < 0) return false;
  auto bytes = encode_handover(handover);
  bool written = write_all(
      descriptor, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Without the variable the next program could not find the file, so a failed setenv closes the
  // descriptor as well.
  if (!written || ::setenv(handover_variable, std::to_string(descriptor).c_str(), 1) != 0) {
    close_descriptor(descriptor);
    return false;
  }
  return true;
}

void cancel_handover() {
  // The descriptor is looked up through the variable, so this must come before the variable is
  // removed.
  if (std::optional<int> descriptor = handover_descriptor()) close_descriptor(*descriptor);
  ::unsetenv(handover_variable);
}

// Removes the variable on both ways out. If close-on-exec cannot be set, the hand-over is still
// returned, but the descriptor is closed and stays -1, so hand_back will have nothing to write to.
TakenHandover take_handover() {
  std::optional<int> descriptor = handover_descriptor();
  TakenHandover taken;
  if (descriptor) taken.handover = read_handover(*descriptor);
  if (taken.handover && taken.handover->parent_waits &&
      control_descriptor(*descriptor, F_SETFD, FD_CLOEXEC) == 0) {
    taken.parent_descriptor = *descriptor;
    ::unsetenv(handover_variable);
    return taken;
  }
  cancel_handover();
  return taken;
}

bool hand_back(int& parent_descriptor, Handover handover) {
  // The caller's copy becomes -1 at once, whatever happens below, so a second call returns false
  // and cannot close a number that is in use again.
  int descriptor = std::exchange(parent_descriptor, -1);
  if (descriptor < 0) return false;
  handover.handed_back = true;
  handover.parent_waits = false;
  auto bytes = encode_handover(handover);
  // The old content is cut off first, or the end of a longer hand-over would stay behind a shorter
  // one. The seek is needed because cutting a file does not move its position, which stands where
  // the last write ended.
  bool written = truncate_file(descriptor, 0) && seek_file(descriptor, 0, SEEK_SET) == 0 &&
                 write_all(descriptor, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                        bytes.size()));
  close_descriptor(descriptor);
  return written;
}

std::optional<Handover> take_hand_back() {
  std::optional<int> descriptor = handover_descriptor();
  std::optional<Handover> handover;
  // Read before the cancel, which closes the descriptor.
  if (descriptor) handover = read_handover(*descriptor);
  cancel_handover();
  // If the other program wrote nothing, the file still holds this program's own hand-over, which
  // decodes well but lacks the flag.
  if (handover && !handover->handed_back) return std::nullopt;
  return handover;
}

}  // namespace platform
