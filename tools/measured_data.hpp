#pragma once
// The measured field strengths the accuracy card checks the chart's model against: a
// table of comma-separated values, one row per path, frequency and month. Its columns:
// id, tx_name, rx_name, freq (MHz), tx_lat, tx_lng, rx_lat, rx_lng, distance (km), ssn,
// year, month, then the monthly median field strengths "1:00" to "24:00" in dBuV/m (UTC
// hour h; "24:00" is 0 UTC), 99 where there is no value. Positions are degrees and
// minutes ("49.40N" is 49 degrees 40 minutes North); a row whose transmitter or receiver
// name ends in "LP" was measured on the long path.

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct MeasuredRow {
  std::string id;
  std::string transmitter_name, receiver_name;
  float frequency_mhz = 0;
  // Position texts, as the position editor writes them.
  std::string transmitter_latitude, transmitter_longitude;
  std::string receiver_latitude, receiver_longitude;
  float sunspot_number = 0;
  int year = 0;   // two digits, as the table gives it
  int month = 0;  // 1 to 12
  bool long_path = false;
  std::array<std::optional<float>, 24> field_dbuv;  // by UTC hour 0 to 23
};

// The value that stands for "no value" in the hourly columns.
constexpr float no_value = 99;

// The position text of a table position: "49.40N" becomes the latitude text " 49ø 40' N",
// "6.19E" the longitude text "006ø 19' E" (ø is the degree sign of code page 437).
// nullopt for any other form, a hemisphere letter of the other kind, minutes of 60 or
// more, or degrees beyond 90 (latitude) or 180 (longitude).
std::optional<std::string> position_text(std::string_view table_position, bool latitude);

// The rows of the table after its header line. nullopt when a line cannot be read, with
// its line number and the reason in `error`.
std::optional<std::vector<MeasuredRow>> read_measured_rows(std::istream& table, std::string& error);

}  // namespace tools
