#include "sked2dbf/text_encoding.hpp"

#include <gtest/gtest.h>

namespace {

using sked2dbf::TextEncoding;

TEST(TextEncoding, TellsUtf8FromOtherBytes) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Radio Nordwind", true},
      {"J\xC3\xBClich", true},           // Jülich in UTF-8
      {"J\xFClich", false},              // Jülich in Windows-1252
      {"\xE2\x82\xAC", true},            // euro sign
      {"\xE2\x82", false},               // cut short
      {"\xC0\xAF", false},               // overlong "/"
      {"\xED\xA0\x80", false},           // surrogate
      {"\xF4\x90\x80\x80", false},       // beyond U+10FFFF
      {"\xF0\x9F\x93\xBB radio", true},  // a four-byte character
      {"\x80", false},                   // a lone continuation byte
  };
  for (auto [bytes, utf8] : cases) {
    EXPECT_EQ(sked2dbf::is_utf8(bytes), utf8) << bytes;
    EXPECT_EQ(sked2dbf::detect_encoding(bytes),
              utf8 ? TextEncoding::utf8 : TextEncoding::windows_1252);
  }
}

TEST(TextEncoding, TurnsWindows1252IntoCodePage437) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Radio Nordwind", "Radio Nordwind"},
      {"J\xFClich", "J\x81lich"},  // ü is in code page 437
      {"H\xF6rby \xC5land",
       "H\x94rby \x8F"
       "land"},
      {"Espa\xF1"
       "a",
       "Espa\xA4"
       "a"},
      {"S\xE3o Tom\xE9", "Sao Tom\x82"},  // ã is not, é is
      {"\xC0 \xCA \xD5 \xD8 \xDD", "A E O O Y"},
      {"\x8A"
       "koda \x9A"
       "ibenik",
       "Skoda sibenik"},
      {"\x8C"
       "uvre",
       "OEuvre"},
      {"\x93"
       "Gospel\x94 \x96 24h",
       "\"Gospel\" - 24h"},
      {"\x80"
       "5",
       "EUR5"},
      {"\x81", "?"},     // undefined in Windows-1252
      {"\xDF", "\xE1"},  // ß
      {"Radio\tNord", "Radio Nord"},
      {"Start\rstop", "Start stop"},  // a carriage return inside a line (found by fuzzing)
  };
  for (auto [in, out] : cases) {
    EXPECT_EQ(sked2dbf::to_cp437(in, TextEncoding::windows_1252), out) << in;
  }
}

TEST(TextEncoding, TurnsUtf8IntoCodePage437) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"J\xC3\xBClich", "J\x81lich"},
      {"R\xC3\xA1"
       "dio Ma\xC3\xA7"
       "\xC3\xA3",
       "R\xA0"
       "dio Ma\x87"
       "a"},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "L\xA2"
       "dz"},  // Łódź
      {"Bucure\xC8\x99ti", "Bucuresti"},
      {"\xC5\x90r\xC3\xB6k", "Or\x94k"},
      {"\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE", "Radio"},  // another script
      {"\xE2\x98\xBA", "?"},  // code page 437 shows it at a control code only
      {"\xE2\x82", "??"},     // a malformed sequence
      {"\xC2\xB0"
       "C",
       "\xF8"
       "C"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(sked2dbf::to_cp437(in, TextEncoding::utf8), out) << in;
}

// Words of other scripts become Latin letters whole; "?" is left only for what has no
// Latin form. They used to be all "?": "????? ??????".
TEST(TextEncoding, OtherScriptsAreTransliterated) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE \xD0\xA0\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD0\xB8",
       "Radio Rossii"},                                                // Радио России
      {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "Moskva"},  // Москва
      {"Radio \xD0\xA3\xD0\xBA\xD1\x80\xD0\xB0\xD1\x97\xD0\xBD\xD0\xB0",
       "Radio Ukraina"},                                       // Україна
      {"\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", "Athena"},  // Αθήνα
      {"\xE4\xB8\xAD\xE5\x9B\xBD", "zhong guo"},               // 中国
      {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0-1 (\xC3\xA9t\xC3\xA9)",
       "Moskva-1 (\x82t\x82)"},
      {"\xE2\x98\xBA \xD0\x9C\xD0\xBE", "? Mo"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(sked2dbf::to_cp437(in, TextEncoding::utf8), out) << in;
}

TEST(TextEncoding, EveryLatinLetterBecomesCodePage437) {
  // No letter of Latin-1 and Latin Extended-A ends as "?": each has a plain form.
  for (char32_t character = 0xC0; character < 0x180; ++character) {
    if (character == 0xD7 || character == 0xF7) continue;  // × and ÷
    std::string text = sked2dbf::cp437_for(character);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text, "?") << std::hex << static_cast<unsigned>(character);
  }
}

}  // namespace
