// The receiver state record from arbitrary and short bytes: the record keeps its 115
// bytes, every field has its full width, the sunspot number is the four bytes as they
// stand (also a NaN), and encoding gives the same bytes back.
#include <algorithm>
#include <array>
#include <bit>

#include "common/receiver_state_record.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  std::array<std::uint8_t, common::receiver_state_record_length> bytes{};
  std::copy_n(input.begin(), std::min(input.size(), bytes.size()), bytes.begin());

  common::ReceiverStateRecord record = common::decode_receiver_state(input);
  FUZZ_CHECK(record.bytes == bytes);
  FUZZ_CHECK(common::encode_receiver_state(record) == bytes);
  FUZZ_CHECK(record.status_text.size() == 25 && record.station_name.size() == 25);
  FUZZ_CHECK(record.solar_flux_text.size() == 3);
  FUZZ_CHECK(record.transmitter_latitude.size() == 10 && record.transmitter_longitude.size() == 10);
  std::uint32_t sunspot_bits = std::bit_cast<std::uint32_t>(record.sunspot_number);
  FUZZ_CHECK(sunspot_bits == (bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                              static_cast<std::uint32_t>(bytes[3]) << 24));
  FUZZ_CHECK(record.display_mode == static_cast<std::int16_t>(bytes[113] | bytes[114] << 8));
  FUZZ_CHECK(record.status_text == std::string(bytes.begin() + 22, bytes.begin() + 47));
  return 0;
}
