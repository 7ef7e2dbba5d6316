/*
 * Checks the reading of numbers from text and their writing in screen form, mostly with tables of
 * cases. Values are compared exactly, without a tolerance, so a difference in the last bit of a
 * result fails.
 */
#include "common/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The text is a std::string because some cases are put together at run time from 40 or 50 repeated
// digits.
struct ValueCase {
  std::string text;
  float value;
};

TEST(NumericValue, ReadsSignDigitsAndOnePoint) {
  const ValueCase cases[] = {
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {" 88", 88},
      {"0150", 150},
      {"1 2", 12},
      {"-3", -3},
      {"+7", 7},
      {" - 4", -4},
      {"1.5.2", 1.5f},
      {"45\xF8", 45},
      {"12'", 12},
      {".5", 0.5f},
      {"3a4", 3},
      {"--1", 0},
      {"  07", 7},
      {"2400", 2400},
      {"1e3", 1},
      // Blanks inside the number are skipped, also between its sign, digits and point.
      {"12 .5", 12.5f},
      {"12 -3", 12},
      {"- .5", -0.5f},
      {"5 x", 5},
      {"9650 ", 9650},
      {" 1 2 3 ", 123},
      {". 5", 0.5f},
      {"+ 7", 7},
      {"1. 5", 1.5f},
      {"1.5 .2", 1.5f},
      {"- -4", 0},
      {"+-3", 0},
      {"-", 0},
      {". ", 0},
      {"1" + std::string(40, '0'), HUGE_VALF},
      {"-" + std::string(40, '9') + ".5", -HUGE_VALF},
      {"." + std::string(50, '0') + "1", 0},
      {"-0." + std::string(50, '0') + "1", -0.0f},
  };
  for (const ValueCase& c : cases) {
    // Equality takes -0.0f and 0 as the same, so the sign of a zero result is not checked. The
    // quotes make blanks visible in a failure message.
    EXPECT_EQ(common::numeric_value(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(NumericValue, DoublePrecisionKeepsTheDigitsSinglePrecisionLoses) {
  // 7.04 has no exact binary form, and the nearest float differs from the nearest double. Reading
  // through a float and widening it would therefore fail here.
  EXPECT_EQ(common::numeric_value_double("07.04000"), 7.04);
  EXPECT_NE(common::numeric_value_double("07.04000"),
            static_cast<double>(common::numeric_value("07.04000")));
  EXPECT_EQ(common::numeric_value_double(" 123.45678"), 123.45678);
  EXPECT_EQ(common::numeric_value_double("1.5.2"), 1.5);
  EXPECT_EQ(common::numeric_value_double("   "), 0.0);
  EXPECT_EQ(common::numeric_value_double("-3"), -3.0);
  // It takes this many digits to leave the range of a double, which ends near 1.8E+308; the 41
  // digits that overflow a float would still fit.
  EXPECT_EQ(common::numeric_value_double("1" + std::string(400, '0')), HUGE_VAL);
  EXPECT_EQ(common::numeric_value_double("." + std::string(400, '0') + "1"), 0.0);
}

struct FormatCase {
  float value;
  const char* text;
};

TEST(FormatNumber, WritesTheScreenForm) {
  const FormatCase cases[] = {
      {2, " 2 "},
      {44.1f, " 44.1 "},
      {0.5f, " .5 "},
      {-3, "-3 "},
      {0, " 0 "},
      {4342, " 4342 "},
      {104.96f, " 104.96 "},
      {-7.14f, "-7.14 "},
      {224.1f, " 224.1 "},
      {1234567, " 1234567 "},
      {0.05f, " .05 "},
      {12345678, " 1.234568E+07 "},
      {100000, " 100000 "},
      {-0.25f, "-.25 "},
  };
  // A float such as 104.96f is only near its decimal value, and rounding to seven significant
  // digits restores the short form. 12345678 has eight digits and is rounded to 1.234568E+07.
  for (const FormatCase& c : cases) {
    EXPECT_EQ(common::format_number(c.value), c.text) << c.value;
  }
}

// Whole numbers up to seven digits (a record count of an import, shown for every record)
// are written as they are; from eight digits on they take the exponent form.
TEST(FormatNumber, WholeNumbersUpToSevenDigitsAsTheyAre) {
  const std::pair<int, const char*> cases[] = {
      {1, " 1 "},
      {9, " 9 "},
      {10, " 10 "},
      {99, " 99 "},
      {12345, " 12345 "},
      {999'999, " 999999 "},
      {1'000'000, " 1000000 "},
      {9'999'999, " 9999999 "},
      {-5, "-5 "},
      {-9'999'999, "-9999999 "},
      {10'000'000, " 1E+07 "},
      {16'777'217, " 1.677722E+07 "},
      {123'456'789, " 1.234568E+08 "},
      {2'147'483'647, " 2.147484E+09 "},
  };
  // The cast can already change the number: 16777217 is the first whole number a float cannot hold
  // and becomes 16777216, which still rounds to 1.677722E+07. The numbers of up to seven digits
  // are held exactly.
  for (auto [number, text] : cases) {
    EXPECT_EQ(common::format_number(static_cast<float>(number)), text) << number;
  }
}

}  // namespace
