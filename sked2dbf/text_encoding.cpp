#include "sked2dbf/text_encoding.hpp"

#include <array>
#include <optional>
#include <string>

#include "platform/cp437.hpp"
#include "sked2dbf/transliteration.hpp"

namespace sked2dbf {
namespace {

constexpr char32_t no_character = 0xFFFFFFFF;

// Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves undefined are no character.
constexpr std::array<char32_t, 32> windows_1252_high = {
    0x20AC,       no_character, 0x201A, 0x0192, 0x201E, 0x2026,       0x2020, 0x2021,
    0x02C6,       0x2030,       0x0160, 0x2039, 0x0152, no_character, 0x017D, no_character,
    no_character, 0x2018,       0x2019, 0x201C, 0x201D, 0x2022,       0x2013, 0x2014,
    0x02DC,       0x2122,       0x0161, 0x203A, 0x0153, no_character, 0x017E, 0x0178};

// Plain letters of U+00C0 to U+00FF and of U+0100 to U+017F (Latin Extended-A), one a
// character; they are used only for what code page 437 lacks.
constexpr std::string_view latin_1_letters =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
constexpr std::string_view latin_extended_a_letters =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRr"
    "SsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

struct Replacement {
  char32_t character;
  std::string_view text;
};

// The characters whose nearest plain form is not one letter of the tables above.
constexpr Replacement replacements[] = {
    {0x00A0, " "},   {0x00A4, "?"},    {0x00A6, "|"},   {0x00A7, "S"},  {0x00A8, "\""},
    {0x00A9, "(C)"}, {0x00AD, "-"},    {0x00AE, "(R)"}, {0x00AF, "-"},  {0x00B3, "3"},
    {0x00B4, "'"},   {0x00B6, "P"},    {0x00B8, ","},   {0x00B9, "1"},  {0x00BE, "3/4"},
    {0x00C6, "AE"},  {0x00DE, "TH"},   {0x00DF, "ss"},  {0x00E6, "ae"}, {0x00FE, "th"},
    {0x0132, "IJ"},  {0x0133, "ij"},   {0x0152, "OE"},  {0x0153, "oe"}, {0x0218, "S"},
    {0x0219, "s"},   {0x021A, "T"},    {0x021B, "t"},   {0x02C6, "^"},  {0x02DC, "~"},
    {0x2013, "-"},   {0x2014, "-"},    {0x2018, "'"},   {0x2019, "'"},  {0x201A, "'"},
    {0x201C, "\""},  {0x201D, "\""},   {0x201E, "\""},  {0x2020, "+"},  {0x2021, "+"},
    {0x2022, "*"},   {0x2026, "..."},  {0x2030, "%"},   {0x2039, "<"},  {0x203A, ">"},
    {0x20AC, "EUR"}, {0x2122, "(TM)"},
};

std::string utf8_of(char32_t character) {
  std::string out;
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
  return out;
}

// Decodes the UTF-8 character at `at` and moves past it; no_character (past one byte)
// for a malformed sequence: a bad lead or continuation byte, an overlong form, a
// surrogate or a value beyond U+10FFFF.
char32_t next_utf8(std::string_view bytes, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  unsigned char lead = byte(at);
  int length = lead < 0x80         ? 1
               : (lead >> 5) == 6  ? 2
               : (lead >> 4) == 14 ? 3
               : (lead >> 3) == 30 ? 4
                                   : 0;
  if (length == 0 || at + static_cast<std::size_t>(length) > bytes.size()) {
    ++at;
    return no_character;
  }
  constexpr char32_t lead_masks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t character = lead & lead_masks[length];
  for (int i = 1; i < length; ++i) {
    unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) {
      ++at;
      return no_character;
    }
    character = (character << 6) | (next & 0x3F);
  }
  if (character < smallest[length] || character > 0x10FFFF ||
      (character >= 0xD800 && character <= 0xDFFF)) {
    ++at;
    return no_character;
  }
  at += static_cast<std::size_t>(length);
  return character;
}

char32_t windows_1252_character(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return windows_1252_high[byte - 0x80];
  return byte;
}

// The characters of the text; no_character for a malformed UTF-8 sequence and for a byte
// that Windows-1252 leaves undefined.
std::u32string characters_of(std::string_view text, TextEncoding encoding) {
  std::u32string characters;
  characters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      characters += byte;
      ++at;
    } else if (encoding == TextEncoding::utf8) {
      characters += next_utf8(text, at);
    } else {
      characters += windows_1252_character(byte);
      ++at;
    }
  }
  return characters;
}

// A tab or a stray carriage return inside a field would show as a glyph of its own on the
// DOS screen: control characters become blanks.
std::string field_character(char32_t character) {
  return character < 0x20 ? std::string(1, ' ') : cp437_for(character);
}

}  // namespace

bool is_utf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
    } else if (next_utf8(bytes, at) == no_character) {
      return false;
    }
  }
  return true;
}

TextEncoding detect_encoding(std::string_view bytes) {
  return is_utf8(bytes) ? TextEncoding::utf8 : TextEncoding::windows_1252;
}

std::string cp437_for(char32_t character) {
  if (character < 0x80) return std::string(1, static_cast<char>(character));
  if (character == no_character) return "?";
  // Code page 437 has glyphs at the control codes too; a text field gets none of them.
  std::optional<std::uint8_t> code = platform::cp437_from_utf8(utf8_of(character));
  if (code && *code >= 0x80) return std::string(1, static_cast<char>(*code));
  for (const Replacement& replacement : replacements) {
    if (replacement.character == character) return std::string(replacement.text);
  }
  if (character >= 0xC0 && character < 0x100)
    return std::string(1, latin_1_letters[character - 0xC0]);
  if (character >= 0x100 && character < 0x180) {
    return std::string(1, latin_extended_a_letters[character - 0x100]);
  }
  return "?";
}

std::string to_cp437(std::string_view text, TextEncoding encoding) {
  std::u32string characters = characters_of(text, encoding);
  std::u32string_view all = characters;
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < all.size();) {
    if (!is_other_script(all[at])) {
      out += field_character(all[at++]);
      continue;
    }
    std::size_t end = at + 1;
    while (end < all.size() && continues_other_script(all[end])) ++end;
    std::u32string latin = latin_letters(all.substr(at, end - at));
    for (char32_t character : latin.empty() ? all.substr(at, end - at) : latin) {
      out += field_character(character);
    }
    at = end;
  }
  return out;
}

}  // namespace sked2dbf
