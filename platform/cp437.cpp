#include "platform/cp437.hpp"

#include <array>

namespace platform {
namespace {

// Code 0 shows as a blank, as on the DOS text screen; 0xFF is the no-break space.
constexpr std::array<std::string_view, 256> glyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",  "►",  "◄", "↕",
    "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼", " ", "!", "\"", "#",  "$", "%",
    "&", "'", "(", ")", "*", "+", ",", "-", ".", "/", "0", "1", "2", "3", "4", "5",  "6",  "7", "8",
    "9", ":", ";", "<", "=", ">", "?", "@", "A", "B", "C", "D", "E", "F", "G", "H",  "I",  "J", "K",
    "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[",  "\\", "]", "^",
    "_", "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",  "o",  "p", "q",
    "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂", "Ç", "ü",  "é",  "â", "ä",
    "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É", "æ", "Æ", "ô", "ö",  "ò",  "û", "ù",
    "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º",  "¿",  "⌐", "¬",
    "½", "¼", "¡", "«", "»", "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║",  "╗",  "╝", "╜",
    "╛", "┐", "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═",  "╬",  "╧", "╨",
    "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀", "α",  "ß",  "Γ", "π",
    "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩", "≡", "±", "≥", "≤",  "⌠",  "⌡", "÷",
    "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};

// A plain ASCII stand-in for every glyph, for a terminal that shows no UTF-8: letters
// without their accents, box lines as - = | and + at corners and joints, the degree sign
// as o, shades and blocks as : % # _ | ".
constexpr std::string_view ascii_stand_ins =
    " oo*****#o#*****><|!PS-|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>:%#|++++++|+++++"
    "++++-++++++++=+++++++++++++#_||\""
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";
static_assert(ascii_stand_ins.size() == 256);

}  // namespace

std::string_view cp437_to_ascii(std::uint8_t code) { return ascii_stand_ins.substr(code, 1); }

std::string_view cp437_to_utf8(std::uint8_t code) { return glyphs[code]; }

std::string cp437_text_to_utf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size() * 3);
  for (char c : text) utf8 += glyphs[static_cast<std::uint8_t>(c)];
  return utf8;
}

std::optional<std::uint8_t> cp437_from_utf8(std::string_view utf8) {
  // From the blank upwards, so that the blank of code 0 is never the answer.
  for (int code = 32; code < 256 + 32; ++code) {
    auto candidate = static_cast<std::uint8_t>(code & 255);
    if (glyphs[candidate] == utf8) return candidate;
  }
  return std::nullopt;
}

}  // namespace platform
