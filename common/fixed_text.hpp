#pragma once
// Fixed-length text fields and little-endian numbers at byte offsets of a record.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace common {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

// A text cut to `width` or padded with blanks to it.
std::string fixed_text(std::string_view text, std::size_t width);
// Leading and trailing blanks removed.
std::string trim_blanks(std::string_view text);
// The same, as a view of the text.
std::string_view blanks_trimmed(std::string_view text);

std::string read_text(Bytes bytes, std::size_t offset, std::size_t width);
void write_text(MutableBytes bytes, std::size_t offset, std::size_t width, std::string_view text);
// The pieces one after the other, cut or padded with blanks to `width` as one text.
void write_joined_text(MutableBytes bytes, std::size_t offset, std::size_t width,
                       std::initializer_list<std::string_view> pieces);
std::int16_t read_int16(Bytes bytes, std::size_t offset);
void write_int16(MutableBytes bytes, std::size_t offset, std::int16_t value);
std::int32_t read_int32(Bytes bytes, std::size_t offset);
float read_float(Bytes bytes, std::size_t offset);
void write_float(MutableBytes bytes, std::size_t offset, float value);

}  // namespace common
