#pragma once
// Code page 437 as Unicode, by one fixed table: every byte is a glyph, the 32 below the
// blank and 127 too (they are shown as on the original screen, never sent as control
// bytes). No locale or iconv is involved.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

char32_t cp437_code_point(std::uint8_t byte);

// The byte whose glyph is this code point, for characters typed on a UTF-8 terminal.
std::optional<std::uint8_t> cp437_byte(char32_t code_point);

void append_utf8(std::string& out, char32_t code_point);

}  // namespace platform
