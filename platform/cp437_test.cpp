/*
 * Checks the conversions between code page 437 and UTF-8 in both directions against glyphs written
 * out by hand, so that an entry shifted in the table shows up.
 */
#include "platform/cp437.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, GlyphsOfTheSuitesScreens) {
  struct Case {
    std::uint8_t code;
    const char* utf8;
  };
  for (const Case& c :
       {Case{0x00, " "}, Case{0x01, "☺"}, Case{0x1B, "←"}, Case{0x7F, "⌂"}, Case{'A', "A"},
        Case{186, "║"}, Case{187, "╗"}, Case{188, "╝"}, Case{200, "╚"}, Case{201, "╔"},
        Case{203, "╦"}, Case{205, "═"}, Case{219, "█"}, Case{220, "▄"}, Case{223, "▀"},
        Case{248, "°"}, Case{0xFF, "\u00A0"}}) {
    EXPECT_EQ(platform::cp437_to_utf8(c.code), c.utf8) << int(c.code);
  }
}

TEST(Cp437, NamedGlyphs) {
  namespace cp437 = platform::cp437;
  const std::pair<char, const char*> cases[] = {
      {cp437::double_vertical, "║"},     {cp437::double_top_right, "╗"},
      {cp437::double_bottom_right, "╝"}, {cp437::double_bottom_left, "╚"},
      {cp437::double_top_left, "╔"},     {cp437::double_junction_down, "╦"},
      {cp437::double_horizontal, "═"},   {cp437::full_block, "█"},
      {cp437::lower_half_block, "▄"},    {cp437::upper_half_block, "▀"},
      {cp437::degree_sign, "°"},
  };
  for (auto [glyph, utf8] : cases) {
    // Where char is signed, '\xBA' is -70; as an unsigned byte it is 186, the code of ║.
    EXPECT_EQ(platform::cp437_to_utf8(static_cast<std::uint8_t>(glyph)), utf8) << utf8;
  }
}

TEST(Cp437, NoCodeBecomesAControlByte) {
  for (int code = 0; code < 256; ++code) {
    std::string_view glyph = platform::cp437_to_utf8(static_cast<std::uint8_t>(code));
    ASSERT_FALSE(glyph.empty()) << code;
    for (char byte : glyph) {
      auto value = static_cast<unsigned char>(byte);
      // Bytes of multi-byte UTF-8 characters are 0x80 or above, so looking at single bytes is
      // enough to find an ASCII control.
      EXPECT_TRUE(value >= 0x20 && value != 0x7F) << code;
    }
  }
}

TEST(Cp437, TextIsConvertedByteByByte) {
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, it would
  // read \xF838.
  EXPECT_EQ(platform::cp437_text_to_utf8(" 94\xF8"
                                         "38'W\xBA"),
            " 94°38'W║");
}

TEST(Cp437, TypedCharactersMapBack) {
  EXPECT_EQ(platform::cp437_from_utf8(" "), 32);
  EXPECT_EQ(platform::cp437_from_utf8("a"), 'a');
  EXPECT_EQ(platform::cp437_from_utf8("é"), 0x82);
  EXPECT_EQ(platform::cp437_from_utf8("°"), 248);
  // The search starts at 32 and reaches codes 0 to 31 last, after wrapping past 255.
  EXPECT_EQ(platform::cp437_from_utf8("☺"), 1);
  EXPECT_EQ(platform::cp437_from_utf8("\u00A0"), 255);
  EXPECT_EQ(platform::cp437_from_utf8("€"), std::nullopt);
}

}  // namespace
