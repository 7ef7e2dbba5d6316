#include "platform/terminal/terminal_answers.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr int sixel_attribute = 4;
// Longer than any answer a terminal sends to these queries: a longer one is dropped whole,
// and is neither believed nor taken for keys.
constexpr std::size_t longest_answer = 256;
// Larger than the cell of any screen: a cell size beyond it is not believed (an image of
// 80 x 25 such cells would take gigabytes).
constexpr PixelSize largest_cell{64, 128};

bool is_believable_cell(PixelSize cell) {
  return cell.known() && cell.width <= largest_cell.width && cell.height <= largest_cell.height;
}
constexpr int cell_size_answer = 6;  // CSI 6 ; height ; width t
constexpr int area_size_answer = 4;  // CSI 4 ; height ; width t

std::vector<int> numbers_of(std::string_view parameters) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= parameters.size()) {
    std::size_t end = parameters.find(';', start);
    if (end == std::string_view::npos) end = parameters.size();
    int value = 0;
    std::from_chars(parameters.data() + start, parameters.data() + end, value);
    numbers.push_back(value);
    start = end + 1;
  }
  return numbers;
}

// A CSI answer at the start of `bytes` (which begins with ESC [): the device attributes
// or a size. nullopt for anything else, a key among them, or a sequence cut off.
std::optional<std::size_t> take_csi_answer(std::string_view bytes, TerminalAnswers& answers) {
  std::size_t end = 2;
  while (end < bytes.size() && bytes[end] >= 0x30 && bytes[end] <= 0x3F) ++end;
  if (end > longest_answer) {
    // Dropped as far as it came; one that ends is the device attributes' answer (the only
    // one that takes parameters of any number), which then came without being believed.
    if (end < bytes.size() && bytes[end] == 'c') answers.device_attributes = true;
    return std::min(end + 1, bytes.size());
  }
  if (end >= bytes.size()) return std::nullopt;
  std::string_view parameters = bytes.substr(2, end - 2);
  char final_byte = bytes[end];
  if (final_byte == 'c' && parameters.starts_with('?')) {
    answers.device_attributes = true;
    for (int attribute : numbers_of(parameters.substr(1))) {
      if (attribute == sixel_attribute) answers.sixel = true;
    }
    return end + 1;
  }
  std::vector<int> numbers = numbers_of(parameters);
  if (final_byte != 't' || numbers.size() != 3) return std::nullopt;
  PixelSize size{numbers[2], numbers[1]};
  if (numbers[0] == cell_size_answer) {
    answers.cell = size;
  } else if (numbers[0] == area_size_answer) {
    answers.text_area = size;
  } else {
    return std::nullopt;
  }
  return end + 1;
}

// The answer to the graphics query, ESC _ G ... ESC \ at the start of `bytes`.
std::optional<std::size_t> take_graphics_answer(std::string_view bytes, TerminalAnswers& answers) {
  std::size_t end = bytes.find("\x1B\\", 3);
  if (end == std::string_view::npos) {
    return bytes.size() > longest_answer ? std::optional(bytes.size()) : std::nullopt;
  }
  if (end > longest_answer) return end + 2;
  std::string_view body = bytes.substr(3, end - 3);
  std::size_t message = body.find(';');
  if (message != std::string_view::npos && body.substr(message + 1) == "OK") {
    answers.kitty_graphics = true;
  }
  return end + 2;
}

// Whether the taken bytes of an answer end it: with a CSI's final byte or the string
// terminator.
bool ends_an_answer(std::string_view taken) {
  if (taken.starts_with("\x1B_G")) return taken.ends_with("\x1B\\");
  return !taken.empty() && taken.back() >= 0x40 && taken.back() <= 0x7E;
}

}  // namespace

ScannedAnswers scan_answers(std::string_view bytes) {
  ScannedAnswers scanned;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::string_view rest = bytes.substr(at);
    std::optional<std::size_t> taken;
    if (rest.starts_with("\x1B[")) taken = take_csi_answer(rest, scanned.answers);
    if (rest.starts_with("\x1B_G")) taken = take_graphics_answer(rest, scanned.answers);
    if (taken) {
      at += *taken;
      // Dropped to the end of the bytes: an answer too long to be believed, not yet ended.
      scanned.cut_off = at == bytes.size() && !ends_an_answer(rest.substr(0, *taken));
    } else {
      scanned.other_input += bytes[at++];
    }
  }
  return scanned;
}

PixelSize cell_size(const TerminalAnswers& answers, int rows, int columns,
                    PixelSize window_pixels) {
  if (is_believable_cell(answers.cell)) return answers.cell;
  if (rows <= 0 || columns <= 0) return {};
  for (PixelSize area : {answers.text_area, window_pixels}) {
    PixelSize cell{area.width / columns, area.height / rows};
    if (is_believable_cell(cell)) return cell;
  }
  return {};
}

}  // namespace platform
