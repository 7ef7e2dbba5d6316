/*
 * Checks the encoders against literal texts, so that a shifted position or a changed table row
 * shows up as a different string.
 */
#include "common/receiver_status_code.hpp"

#include <gtest/gtest.h>

namespace {

struct FrequencyForm {
  std::int64_t hertz;
  const char* characters_11_to_19;
};

// The last two rows lie just outside the accepted range, and 999999990 Hz shows that decimals are
// cut: rounding would need a fourth digit of MHz.
const FrequencyForm frequency_forms[] = {
    {9'650'000, "  9.65000"},   {15'250'000, " 15.25000"}, {550'000, "   .55000"},
    {123'456'780, "123.45678"}, {432'100'000, " 432.1000"}, {999'999'990, " 999.9999"},
    {9'999, "         "},       {999'999'991, "         "},
};

TEST(EncodeStatusFrequency, WritesTheFormOfItsRange) {
  for (const FrequencyForm& c : frequency_forms) {
    EXPECT_EQ(common::encode_status_frequency(c.hertz), c.characters_11_to_19) << c.hertz;
  }
}

TEST(EncodeReceiverStatus, PlacesEveryCodeInItsCharacter) {
  const common::ReceiverSwitches switches{
      .channel = "7",
      .frequency_hz = 9'650'000,
      .noise_blanker = "W",
      .agc = "SLOW",
      .rf = "ATTEN",
      .notch = "ON",
      .antenna = "2",
      .mode = "CW",
      .bandwidth = "1.8",
      .vfo = "B",
      .synchro = "ON",
      .scan = "YES",
  };
  // "?" is W with SLOW, "6" is ATTEN with ON, "99" is CW on antenna 2 at 1.8, and the last "6" is
  // B, ON, YES.
  EXPECT_EQ(common::encode_receiver_status(switches), "7   ?6996   9.65000      ");
}

// What the receiver cannot tell is coded as off; an unknown mode as the first (LSB).
TEST(EncodeReceiverStatus, CodesUnknownTextsAsOff) {
  const common::ReceiverSwitches switches{
      .channel = "",
      .frequency_hz = 15'250'000,
      .noise_blanker = "",
      .agc = "MEDIUM",
      .rf = "",
      .notch = "?",
      .antenna = "",
      .mode = "PKTUSB",
      .bandwidth = "3.1",
      .vfo = "",
      .synchro = "",
      .scan = "",
  };
  // Even the unknown width gets a "0", which reads back as 0.5.
  EXPECT_EQ(common::encode_receiver_status(switches), "    00000  15.25000      ");
}

}  // namespace
