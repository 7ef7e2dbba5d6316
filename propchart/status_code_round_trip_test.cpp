// WV writes the status text with common's encoder and propchart reads it with its decoder:
// whatever the decoder knows must come back from the encoder as the same texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/receiver_status_code.hpp"
#include "propchart/status_decoder.hpp"

namespace {

std::string describe(const propchart::ReceiverStatus& s) {
  return "frequency[" + s.frequency + "] nb[" + s.noise_blanker + "] agc[" + s.agc + "] notch[" +
         s.notch + "] ant[" + s.antenna + "] mode[" + s.mode + "] band[" + s.bandwidth + "] vfo[" +
         s.vfo + "] synchro[" + s.synchro + "] scan[" + s.scan + "] channel[" + s.channel +
         "] rf[" + s.rf + "]";
}

const common::ConfigRecord no_correction;

common::ReceiverSwitches switches_of(const propchart::ReceiverStatus& status,
                                     std::int64_t frequency_hz) {
  common::ReceiverSwitches switches;
  switches.channel = status.channel;
  switches.frequency_hz = frequency_hz;
  switches.noise_blanker = status.noise_blanker;
  switches.agc = status.agc;
  switches.rf = status.rf;
  switches.notch = status.notch;
  switches.antenna = status.antenna;
  switches.mode = status.mode;
  switches.bandwidth = status.bandwidth;
  switches.vfo = status.vfo;
  switches.synchro = status.synchro;
  switches.scan = status.scan;
  return switches;
}

// Every combination of the codes of characters 5 to 9 that the decoder knows: decoded,
// encoded from the decoded texts and decoded again, the texts are the same.
TEST(ReceiverStatusCode, EveryKnownCodeComesBackAsTheSameTexts) {
  int combinations = 0;
  for (const auto& blanker_agc : common::blanker_agc_codes) {
    for (const auto& rf_notch : common::rf_notch_codes) {
      for (const auto& pair : common::mode_pair_codes) {
        for (const auto& of_pair : common::mode_of_pair_codes) {
          for (const auto& vfo : common::vfo_synchro_scan_codes) {
            std::string text = "042 xxxxx  15.25000      ";
            text.replace(4, 5,
                         {blanker_agc.code, rf_notch.code, pair.code, of_pair.code, vfo.code});
            propchart::ReceiverStatus first =
                propchart::decode_receiver_status(text, no_correction);
            std::string encoded = common::encode_receiver_status(switches_of(first, 15'250'000));
            ASSERT_EQ(encoded.size(), common::status_text_length) << text;
            ASSERT_EQ(describe(propchart::decode_receiver_status(encoded, no_correction)),
                      describe(first))
                << "status text [" << text << "] encoded as [" << encoded << "]";
            ++combinations;
          }
        }
      }
    }
  }
  EXPECT_EQ(combinations, 9 * 12 * 90 * 8);
}

struct FrequencyCase {
  std::int64_t hertz;
  const char* shown;  // the frequency on propchart's status screen
};

// Below and from 100 MHz, the edges of the range, decimals cut, and what lies outside.
const FrequencyCase frequency_cases[] = {
    {9'650'000, " 9.650.00"},   {15'250'000, "15.250.00"},    {9'650'009, " 9.650.00"},
    {550'000, "  .550.00"},     {10'000, "  .010.00"},        {99'999'990, "99.999.99"},
    {100'000'000, "100.0000"},  {123'456'780, "123.456.7"},   {199'999'990, "199.999.9"},
    {200'000'000, "200.000.0"}, {432'100'000, "432.100.0"},   {999'999'990, "999.999.9"},
    {9'999, "      .  "},       {1'000'000'000, "      .  "}, {-5, "      .  "},
};

TEST(ReceiverStatusCode, FrequencyIsShownAsTheReceiverHasIt) {
  for (const FrequencyCase& c : frequency_cases) {
    common::ReceiverSwitches switches;
    switches.frequency_hz = c.hertz;
    std::string text = common::encode_receiver_status(switches);
    EXPECT_EQ(propchart::decode_receiver_status(text, no_correction).frequency, c.shown)
        << c.hertz << " Hz as [" << text << "]";
  }
}

}  // namespace
