#pragma once
// The two number conversions every program shares: the numeric value of a text, and a
// number written the way the screen shows it.

#include <string>
#include <string_view>

namespace common {

// Blanks are skipped wherever they stand; then an optional sign and digits with at most
// one decimal point; reading stops at the first other character; 0 when there is no number.
float numeric_value(std::string_view text);
// The same value read in double precision, for the few computations that keep it.
double numeric_value_double(std::string_view text);

// A blank (or "-") in front, up to 7 significant digits, no trailing zeros, no point for a
// whole number, no zero before the point of a value below 1, and a blank behind:
// " 2 ", " 44.1 ", " .5 ", "-3 ".
std::string format_number(float value);

}  // namespace common
