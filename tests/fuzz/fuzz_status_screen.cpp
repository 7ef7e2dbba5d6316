// The receiver status decoder and the status screen from an arbitrary 25-byte status
// text (the first 25 bytes), display mode (the next two) and configuration record (the
// rest): every field is a text the screen has room for, and both layouts write every text
// within its row of the 80 x 25 screen.
#include <algorithm>
#include <array>

#include "common/fixed_text.hpp"
#include "propchart/status_decoder.hpp"
#include "propchart/status_screen.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

constexpr std::size_t status_length = 25;
// "15.250.00": MHz, kHz and tens of Hz, the longest form the values row has room for.
constexpr std::size_t frequency_width = 9;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  std::array<std::uint8_t, status_length + 2> head{};
  std::copy_n(input.begin(), std::min(input.size(), head.size()), head.begin());
  std::string status_text(head.begin(), head.begin() + status_length);
  std::int16_t display_mode = common::read_int16(head, status_length);
  common::ConfigRecord config =
      common::decode_config(input.subspan(std::min(input.size(), head.size())));

  propchart::ReceiverStatus status = propchart::decode_receiver_status(status_text, config);
  FUZZ_CHECK(status.frequency.size() <= frequency_width);
  FUZZ_CHECK(status.channel == status_text.substr(0, 3));

  platform::VirtualConsole screen;
  fuzz::BoundsCheckedConsole console(screen);
  for (std::int16_t mode : {display_mode, std::int16_t{1}}) {
    propchart::draw_status_frame(console, mode);
    propchart::show_status_values(console, status, mode);
  }
  return 0;
}
