#pragma once
// The broadcast record of SWDB.DAT: 121 bytes of blank-padded text fields.

#include <array>
#include <cstdint>
#include <string>

#include "common/fixed_text.hpp"

namespace common {

constexpr int broadcast_record_length = 121;
constexpr int index_record_length = 2;  // INDX.DAT and FLAG.DAT

struct BroadcastRecord {
  std::string freq_mhz;      // offset 0, 8
  std::string title;         // offset 8, 25
  std::string start_time;    // offset 33, 4
  std::string end_time;      // offset 37, 4
  std::string days;          // offset 41, 7
  std::string detail_1;      // offset 48, 10
  std::string detail_2;      // offset 58, 10
  std::string tune_command;  // offset 68, 25
  std::string status;        // offset 93, 3
  std::string notes;         // offset 96, 25
};

BroadcastRecord decode_broadcast(Bytes bytes);
// Every field cut or padded with blanks to its width.
std::array<std::uint8_t, broadcast_record_length> encode_broadcast(const BroadcastRecord& record);

}  // namespace common
