/*
 * Checks upper_case on lower, mixed and empty text, and that the byte E9 stays unchanged around a
 * converted t.
 */
#include "platform/text.hpp"

#include <gtest/gtest.h>

namespace {

TEST(UpperCase, ChangesOnlyAsciiLetters) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"com.dat", "COM.DAT"},     {"Krv1", "KRV1"}, {"az AZ 09 {}`@[", "AZ AZ 09 {}`@["},
      {"\xE9t\xE9", "\xE9T\xE9"}, {"", ""},
  };
  for (auto [text, upper] : cases) EXPECT_EQ(platform::upper_case(text), upper) << text;
}

}  // namespace
