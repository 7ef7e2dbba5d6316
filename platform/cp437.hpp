#pragma once
// Code page 437 as UTF-8: one fixed table of the 256 glyphs. Codes 0x00-0x1F and 0x7F
// are glyphs too (the DOS text screen showed them), never control bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The code page 437 characters the screens draw with, by name.
namespace cp437 {
constexpr char double_vertical = '\xBA';
constexpr char double_top_right = '\xBB';
constexpr char double_bottom_right = '\xBC';
constexpr char double_bottom_left = '\xC8';
constexpr char double_top_left = '\xC9';
constexpr char double_junction_down = '\xCB';
constexpr char double_horizontal = '\xCD';
constexpr char full_block = '\xDB';
constexpr char lower_half_block = '\xDC';
constexpr char upper_half_block = '\xDF';
constexpr char degree_sign = '\xF8';
}  // namespace cp437

// The UTF-8 form of one code page 437 character.
std::string_view cp437_to_utf8(std::uint8_t code);
// A whole text of code page 437 bytes as UTF-8.
std::string cp437_text_to_utf8(std::string_view text);
// The code page 437 character whose glyph is this UTF-8 character (a key typed on a UTF-8
// terminal), if there is one; a blank is 32, not 0.
std::optional<std::uint8_t> cp437_from_utf8(std::string_view utf8);

}  // namespace platform
