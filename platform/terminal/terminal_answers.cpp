#include "platform/terminal/terminal_answers.hpp"

#include <charconv>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr int sixel_attribute = 4;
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
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view body = bytes.substr(3, end - 3);
  std::size_t message = body.find(';');
  if (message != std::string_view::npos && body.substr(message + 1) == "OK") {
    answers.kitty_graphics = true;
  }
  return end + 2;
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
    } else {
      scanned.other_input += bytes[at++];
    }
  }
  return scanned;
}

PixelSize cell_size(const TerminalAnswers& answers, int rows, int columns,
                    PixelSize window_pixels) {
  if (answers.cell.known()) return answers.cell;
  if (rows <= 0 || columns <= 0) return {};
  PixelSize area = answers.text_area.known() ? answers.text_area : window_pixels;
  if (!area.known()) return {};
  return PixelSize{area.width / columns, area.height / rows};
}

}  // namespace platform
