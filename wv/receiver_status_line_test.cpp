/*
 * Checks the wording of the status line and the rounding of the S-meter through the two free
 * functions, with snapshots built by hand, so neither a receiver nor a console is needed.
 */
#include "wv/receiver_status_line.hpp"

#include <gtest/gtest.h>

namespace wv {
namespace {

using Link = ReceiverSnapshot::Link;

// Builds a snapshot of an answering receiver without a tuning error; a strength of nullopt stands
// for a receiver that gives none, and the line then ends after the passband.
ReceiverSnapshot answering(std::int64_t frequency_hz, std::string mode, std::int64_t passband,
                           std::optional<int> strength) {
  ReceiverSnapshot snapshot;
  snapshot.link = Link::answering;
  snapshot.reading.frequency_hz = frequency_hz;
  snapshot.reading.mode = std::move(mode);
  snapshot.reading.passband_hz = passband;
  snapshot.reading.strength_db = strength;
  return snapshot;
}

TEST(ReceiverStatusText, SaysTheStateOrWhyThereIsNone) {
  ReceiverSnapshot silent;
  silent.link = Link::not_answering;
  silent.reason = "Communication timed out";
  ReceiverSnapshot tuning_failed = answering(9'650'000, "AM", 6'000, std::nullopt);
  tuning_failed.tune_error = "Invalid parameter";
  struct Case {
    std::optional<ReceiverSnapshot> snapshot;
    const char* text;
  };
  // A default snapshot reads as connecting. The strength of -12 dB is two S units below S9, hence
  // S7. Frequencies too high and too low drop the mode and the meter although both are given,
  // while a failed tuning keeps the reading and adds its reason.
  const Case cases[] = {
      {std::nullopt, "Receiver: no link"},
      {ReceiverSnapshot{}, "Receiver: connecting"},
      {silent, "Receiver: not answering (Communication timed out)"},
      {answering(9'650'000, "AM", 6'000, 10), "Receiver: 9.65000 MHz  AM  6.0 kHz  S9+10 dB"},
      {answering(145'512'340, "USB", 2'400, -12), "Receiver: 145.51234 MHz  USB  2.4 kHz  S7"},
      {answering(6'005'000, "WFM", 230'000, std::nullopt),
       "Receiver: 6.00500 MHz  WFM (as FM)  230.0 kHz"},
      {answering(1'200'000'000, "FM", 15'000, 0),
       "Receiver: frequency 1200.000000 MHz is outside 0.01 to 999.99999 MHz"},
      {answering(9'000, "AM", 6'000, 0),
       "Receiver: frequency 0.009000 MHz is outside 0.01 to 999.99999 MHz"},
      {tuning_failed, "Receiver: 9.65000 MHz  AM  6.0 kHz  tuning failed: Invalid parameter"},
  };
  for (const Case& test : cases) EXPECT_EQ(receiver_status_text(test.snapshot), test.text);
}

TEST(SMeterText, CountsSixDecibelsAnSUnit) {
  // The values surround the rounding steps: -2 dB still counts as S9, -4 dB already as S8. At -54
  // dB the scale reaches S0, and -80 dB must stay there and not turn negative.
  const std::pair<int, const char*> cases[] = {
      {40, "S9+40 dB"}, {1, "S9+1 dB"}, {0, "S9"}, {-2, "S9"},  {-4, "S8"},
      {-6, "S8"},       {-10, "S7"},    {-48, "S1"}, {-54, "S0"}, {-80, "S0"},
  };
  for (auto [decibels, text] : cases) EXPECT_EQ(s_meter_text(decibels), text) << decibels;
}

}  // namespace
}  // namespace wv
