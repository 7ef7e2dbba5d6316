#pragma once
// Code page 437 as UTF-8: one fixed table of the 256 glyphs. Codes 0x00-0x1F and 0x7F
// are glyphs too (the screen of the original machine showed them), never control bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The UTF-8 form of one code page 437 character.
std::string_view cp437_to_utf8(std::uint8_t code);
// A whole text of code page 437 bytes as UTF-8.
std::string cp437_text_to_utf8(std::string_view text);

}  // namespace platform
