#pragma once
// The receiver state record: record 1 of TEMP.DAT, written by WV, only read here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.hpp"

namespace common {

constexpr std::string_view receiver_state_file_name = "TEMP.DAT";
constexpr int receiver_state_record_length = 115;

namespace receiver_state_offset {
constexpr std::size_t sunspot_number = 0;          // single
constexpr std::size_t status_text = 22;            // 25 characters
constexpr std::size_t solar_flux_text = 47;        // 3 characters
constexpr std::size_t transmitter_latitude = 62;   // 10-character position text
constexpr std::size_t transmitter_longitude = 72;  // 10-character position text
constexpr std::size_t station_name = 82;           // 25 characters
constexpr std::size_t display_mode = 113;          // int16
}  // namespace receiver_state_offset

struct ReceiverStateRecord {
  std::array<std::uint8_t, receiver_state_record_length> bytes{};

  float sunspot_number = 0;
  std::string status_text;
  std::string solar_flux_text;
  std::string transmitter_latitude;
  std::string transmitter_longitude;
  std::string station_name;
  std::int16_t display_mode = 0;
};

ReceiverStateRecord decode_receiver_state(Bytes bytes);
std::array<std::uint8_t, receiver_state_record_length> encode_receiver_state(
    const ReceiverStateRecord& record);

}  // namespace common
