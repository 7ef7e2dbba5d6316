/*
 * Cuts, pads and trims blank-filled text, and moves text and numbers to and from byte offsets of a
 * record. Numbers are assembled byte by byte, low byte first, so the result does not depend on the
 * machine's byte order. Offsets and widths are not compared with the record's length, so the
 * caller must pass ones that fit.
 */
#include "common/fixed_text.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace common {

std::string fixed_text(std::string_view text, std::size_t width) {
  std::string result(text.substr(0, width));
  result.resize(width, ' ');
  return result;
}

std::string trim_blanks(std::string_view text) { return std::string(blanks_trimmed(text)); }

std::string_view blanks_trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  // Text that is empty or all blanks ends here, since substr would throw on a start of npos.
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string read_text(Bytes bytes, std::size_t offset, std::size_t width) {
  return std::string(reinterpret_cast<const char*>(bytes.data() + offset), width);
}

void write_text(MutableBytes bytes, std::size_t offset, std::size_t width, std::string_view text) {
  std::size_t taken = std::min(text.size(), width);
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (taken > 0) std::memcpy(bytes.data() + offset, text.data(), taken);
  std::memset(bytes.data() + offset + taken, ' ', width - taken);
}

void write_joined_text(MutableBytes bytes, std::size_t offset, std::size_t width,
                       std::initializer_list<std::string_view> pieces) {
  std::uint8_t* at = bytes.data() + offset;
  std::size_t left = width;
  for (std::string_view piece : pieces) {
    std::size_t taken = std::min(piece.size(), left);
    // Passes over empty pieces and, once the field is full, the remaining ones: "ABC" and "DEF" at
    // width 5 give "ABCDE".
    if (taken == 0) continue;
    std::memcpy(at, piece.data(), taken);
    at += taken;
    left -= taken;
  }
  std::memset(at, ' ', left);
}

std::int16_t read_int16(Bytes bytes, std::size_t offset) {
  // The bytes are joined as int, so FF FF is first 65535 and becomes -1 through the cast.
  return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void write_int16(MutableBytes bytes, std::size_t offset, std::int16_t value) {
  auto bits = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int32_t read_int32(Bytes bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  // Runs from the highest byte down: 01 02 00 00 gives 0x0201, which is 513.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | bytes[offset + static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(bits);
}

float read_float(Bytes bytes, std::size_t offset) {
  std::uint32_t bits = static_cast<std::uint32_t>(read_int32(bytes, offset));
  return std::bit_cast<float>(bits);
}

void write_float(MutableBytes bytes, std::size_t offset, float value) {
  auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace common
