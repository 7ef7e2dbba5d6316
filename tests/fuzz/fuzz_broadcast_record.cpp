// The broadcast record from arbitrary and short bytes: its ten fields cover all 121
// bytes, so decoding and encoding give the bytes back; fields of any length are cut or
// padded to their widths, and the record is always 121 bytes.
#include <algorithm>
#include <array>
#include <utility>

#include "common/broadcast_record.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using Record = std::array<std::uint8_t, common::broadcast_record_length>;

// Ten texts of arbitrary lengths cut from the input: each takes as many bytes as the
// first byte of its piece says.
std::vector<std::string> pieces_of(fuzz::Input input) {
  std::vector<std::string> pieces;
  while (pieces.size() < 10) {
    std::size_t length = input.empty() ? 0 : std::min<std::size_t>(input[0], input.size() - 1);
    fuzz::Input piece = input.empty() ? input : input.subspan(1, length);
    pieces.push_back(fuzz::text_of(piece));
    input = input.subspan(std::min(input.size(), length + 1));
  }
  return pieces;
}

using common::BroadcastRecord;
const std::array<std::pair<std::string BroadcastRecord::*, std::size_t>, 10> field_widths = {{
    {&BroadcastRecord::freq_mhz, 8},
    {&BroadcastRecord::title, 25},
    {&BroadcastRecord::start_time, 4},
    {&BroadcastRecord::end_time, 4},
    {&BroadcastRecord::days, 7},
    {&BroadcastRecord::detail_1, 10},
    {&BroadcastRecord::detail_2, 10},
    {&BroadcastRecord::tune_command, 25},
    {&BroadcastRecord::status, 3},
    {&BroadcastRecord::notes, 25},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  Record bytes{};
  std::copy_n(input.begin(), std::min(input.size(), bytes.size()), bytes.begin());
  FUZZ_CHECK(common::encode_broadcast(common::decode_broadcast(input)) == bytes);

  std::vector<std::string> pieces = pieces_of(input);
  common::BroadcastRecord record{pieces[0], pieces[1], pieces[2], pieces[3], pieces[4],
                                 pieces[5], pieces[6], pieces[7], pieces[8], pieces[9]};
  Record encoded = common::encode_broadcast(record);
  common::BroadcastRecord back = common::decode_broadcast(encoded);
  for (std::size_t i = 0; i < field_widths.size(); ++i) {
    FUZZ_CHECK(back.*field_widths[i].first ==
               common::fixed_text(pieces[i], field_widths[i].second));
  }
  FUZZ_CHECK(common::encode_broadcast(back) == encoded);
  return 0;
}
