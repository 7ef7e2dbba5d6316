// numeric_value (single and double) and format_number. The input is read as a text, whose
// value must be what a second reading of the same rule gives, and, from its first four bytes, as
// the bits of a float (NaN, infinities and denormals included). For every value the screen form is
// a blank or "-", at most seven significant digits and a blank. Seven digits do not single out a
// float, so the screen form reads back to a value within half a unit of its seventh digit, not
// always to the same float; reading it and writing it again gives the same screen form.
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/numbers.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

std::size_t significant_digits(std::string_view mantissa) {
  std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  std::size_t count = 0;
  for (char c : mantissa.substr(first)) count += (c >= '0' && c <= '9') ? 1 : 0;
  return count;
}

// The same reading rule done another way: blanks taken out, then the longest run of an
// optional sign, digits and at most one point; empty when it holds no digit. The C
// library then reads it.
std::string reference_number(std::string_view text) {
  std::string number;
  for (char c : text) {
    if (c != ' ') number += c;
  }
  std::size_t end = (!number.empty() && (number[0] == '+' || number[0] == '-')) ? 1 : 0;
  bool seen_point = false;
  bool seen_digit = false;
  for (; end < number.size(); ++end) {
    char c = number[end];
    if (c == '.' && !seen_point) {
      seen_point = true;
    } else if (c >= '0' && c <= '9') {
      seen_digit = true;
    } else {
      break;
    }
  }
  return seen_digit ? number.substr(0, end) : "";
}

void check_screen_form(float value) {
  std::string text = common::format_number(value);
  FUZZ_CHECK(text.size() >= 3 && text.back() == ' ');
  FUZZ_CHECK(text.front() == (value < 0 ? '-' : ' '));
  if (!std::isfinite(value)) return;
  std::string body = text.substr(1, text.size() - 2);
  FUZZ_CHECK(body.find_first_not_of("0123456789.E+-") == std::string::npos);
  std::size_t exponent = body.find('E');
  FUZZ_CHECK(significant_digits(std::string_view(body).substr(0, exponent)) <= 7);

  double shown = std::strtod(body.c_str(), nullptr);
  double magnitude = std::fabs(static_cast<double>(value));
  FUZZ_CHECK(std::fabs(shown - magnitude) <= 5e-7 * magnitude);
  if (exponent != std::string::npos) return;
  // The fixed form is what numeric_value reads: the same value a correctly rounding
  // parser gives, and written again the same screen text.
  float read_back = common::numeric_value(text);
  FUZZ_CHECK(std::fabs(read_back) == std::strtof(body.c_str(), nullptr));
  FUZZ_CHECK(common::format_number(read_back) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  float value = common::numeric_value(text);
  std::string number = reference_number(text);
  FUZZ_CHECK(value == (number.empty() ? 0.0f : std::strtof(number.c_str(), nullptr)));
  FUZZ_CHECK(common::numeric_value_double(text) ==
             (number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr)));
  check_screen_form(value);
  if (size >= 4) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    check_screen_form(std::bit_cast<float>(bits));
  }
  return 0;
}
