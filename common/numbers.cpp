#include "common/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace common {

namespace {

// The characters of the number a text starts with, blanks skipped: an optional sign and
// digits with at most one point. Empty when the text holds no digit.
std::string number_characters(std::string_view text) {
  std::string number;
  bool seen_point = false;
  bool seen_digit = false;
  for (char c : text) {
    if (c == ' ') continue;
    if ((c == '+' || c == '-') && number.empty()) {
      number += c;
    } else if (c >= '0' && c <= '9') {
      number += c;
      seen_digit = true;
    } else if (c == '.' && !seen_point) {
      number += c;
      seen_point = true;
    } else {
      break;
    }
  }
  if (!seen_digit) number.clear();
  return number;
}

// The same characters as a view of the text, for the usual number that no blank
// interrupts; nullopt when a blank stands inside it, so that they must be gathered.
std::optional<std::string_view> unbroken_number(std::string_view text) {
  std::size_t start = std::min(text.find_first_not_of(' '), text.size());
  std::size_t end = start;
  bool seen_point = false;
  bool seen_digit = false;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  for (; end < text.size(); ++end) {
    char c = text[end];
    if (c >= '0' && c <= '9') {
      seen_digit = true;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  bool sign_only = end == start + 1 && !seen_digit && !seen_point;
  std::size_t next = std::min(text.find_first_not_of(' ', end), text.size());
  bool number_goes_on =
      next > end && next < text.size() &&
      ((text[next] >= '0' && text[next] <= '9') || (text[next] == '.' && !seen_point) || sign_only);
  if (number_goes_on) return std::nullopt;
  return seen_digit ? text.substr(start, end - start) : std::string_view();
}

// The value of a number of up to seven digits without a point (the hours, minutes and
// kilohertz of the update files), which every float holds exactly: summed directly
// instead of being parsed in general.
template <typename Real>
std::optional<Real> short_whole_number(std::string_view number) {
  constexpr std::size_t exact_digits = 7;
  bool negative = number.starts_with('-');
  std::string_view digits = number.substr(negative || number.starts_with('+') ? 1 : 0);
  if (digits.empty() || digits.size() > exact_digits) return std::nullopt;
  std::int32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  auto magnitude = static_cast<Real>(value);
  return negative ? -magnitude : magnitude;
}

template <typename Real>
Real parse_number(std::string_view text, Real huge) {
  std::optional<std::string_view> unbroken = unbroken_number(text);
  std::string gathered = unbroken ? std::string() : number_characters(text);
  std::string_view number = unbroken ? *unbroken : std::string_view(gathered);
  if (number.empty()) return 0;
  if (std::optional<Real> whole = short_whole_number<Real>(number)) return *whole;
  std::size_t start = (number[0] == '+') ? 1 : 0;
  Real value = 0;
  auto [end, error] = std::from_chars(number.data() + start, number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large when a digit other than 0 stands before the point, too small otherwise.
    bool too_large = number.find_first_of("123456789") < number.find('.');
    Real magnitude = too_large ? huge : 0;
    value = number[0] == '-' ? -magnitude : magnitude;
  }
  (void)end;
  return value;
}

}  // namespace

float numeric_value(std::string_view text) { return parse_number(text, HUGE_VALF); }

double numeric_value_double(std::string_view text) { return parse_number(text, HUGE_VAL); }

namespace {

// Digits of a finite value rounded to 7 significant digits, trailing zeros removed,
// in fixed form for exponents -3 to 6 and in exponent form ("1.5E+07") otherwise.
std::string magnitude_text(float magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6E", static_cast<double>(magnitude));
  std::string mantissa(buffer, 8);  // d.dddddd
  int exponent = std::atoi(buffer + 9);
  std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (exponent >= 7 || exponent < -3) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += '.' + digits.substr(1);
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + buffer;
  }
  if (exponent < 0) return '.' + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  auto whole = static_cast<std::size_t>(exponent + 1);
  if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

std::string format_number(float value) {
  if (std::isnan(value)) return " NaN ";
  if (std::isinf(value)) return value < 0 ? "-INF " : " INF ";
  if (value == 0.0f) return " 0 ";
  char sign = value < 0 ? '-' : ' ';
  float magnitude = std::fabs(value);
  // A whole number of up to seven digits is its digits: written in one buffer, without the
  // search for significant digits, since an import shows its record count for every record.
  if (magnitude < 1e7f && magnitude == std::trunc(magnitude)) {
    char buffer[16];
    buffer[0] = sign;
    char* end =
        std::to_chars(buffer + 1, buffer + sizeof buffer - 1, static_cast<int>(magnitude)).ptr;
    *end++ = ' ';
    return std::string(buffer, end);
  }
  return sign + magnitude_text(magnitude) + " ";
}

}  // namespace common
