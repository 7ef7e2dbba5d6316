/*
 * Checks the code page 437 table in both directions and the UTF-8 encoder that carries its glyphs
 * to the terminal. Selected glyphs are compared with fixed strings, and two loops go through the
 * byte values to find control bytes or repeated glyphs anywhere in the table.
 */
#include "platform/terminal/cp437.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::cp437_code_point;

std::string utf8_of(std::uint8_t byte) {
  std::string out;
  platform::append_utf8(out, cp437_code_point(byte));
  return out;
}

TEST(Cp437, GlyphsTheScreensUse) {
  struct Case {
    // An int, so that a failure prints the number of the byte and not a character.
    int byte;
    const char* utf8;
  };
  const Case cases[] = {
      {'A', "A"},       {' ', " "},       {0, " "},         {1, "\u263A"},  {3, "\u2665"},
      {0x7F, "\u2302"}, {186, "\u2551"},  {187, "\u2557"},  {188, "\u255D"}, {200, "\u255A"},
      {201, "\u2554"},  {203, "\u2566"},  {205, "\u2550"},  {219, "\u2588"}, {220, "\u2584"},
      {223, "\u2580"},  {248, "\u00B0"},  {0x80, "\u00C7"}, {0xE1, "\u00DF"}, {0xFF, "\u00A0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8_of(static_cast<std::uint8_t>(c.byte)), c.utf8) << "byte " << c.byte;
  }
}

TEST(Cp437, NoByteGoesOutAsAControlByte) {
  for (int byte = 0; byte < 256; ++byte) {
    // Read as unsigned char: where char is signed, UTF-8 bytes from 0x80 up would be negative and
    // fail the comparison with 0x20.
    for (unsigned char out : utf8_of(static_cast<std::uint8_t>(byte))) {
      EXPECT_TRUE(out >= 0x20 && out != 0x7F) << "byte " << byte;
    }
  }
}

TEST(Cp437, EveryGlyphOtherThanTheBlankIsDistinct) {
  std::set<char32_t> seen;
  // Starts at 1 because byte 0 shows the same blank as byte 32. The second member of what insert
  // returns is false for a glyph already seen.
  for (int byte = 1; byte < 256; ++byte) {
    EXPECT_TRUE(seen.insert(cp437_code_point(static_cast<std::uint8_t>(byte))).second)
        << "byte " << byte;
  }
}

TEST(Cp437, TypedCharactersMapBack) {
  // Bytes 0 and 32 share this glyph; a typed blank has to give 32.
  EXPECT_EQ(platform::cp437_byte(U' '), 32);
  EXPECT_EQ(platform::cp437_byte(U'\u00E9'), 0x82);
  EXPECT_EQ(platform::cp437_byte(U'\u00B0'), 248);
  EXPECT_EQ(platform::cp437_byte(U'\u00A0'), 255);
  // The euro sign is not in code page 437, so there is no byte for it, not even a substitute.
  EXPECT_EQ(platform::cp437_byte(U'\u20AC'), std::nullopt);
}

TEST(Cp437, Utf8OfEveryLength) {
  std::string out;
  platform::append_utf8(out, U'a');
  platform::append_utf8(out, U'\u00B0');
  platform::append_utf8(out, U'\u2551');
  // Four bytes long and outside code page 437: the encoder is not limited to the glyphs of the
  // table.
  platform::append_utf8(out, U'\U0001F600');
  EXPECT_EQ(out, "a\xC2\xB0\xE2\x95\x91\xF0\x9F\x98\x80");
}

}  // namespace
