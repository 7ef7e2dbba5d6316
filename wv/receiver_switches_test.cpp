/*
 * Checks the conversions between what a receiver reports in Hamlib terms and the modes, filter
 * widths and switches the suite codes as characters. Tables of cases cover the mode, bandwidth and
 * tuning functions. The switch test goes one step further: it encodes the result of switches_of
 * and reads the characters back through the common code tables, so it covers the codes as well as
 * the struct.
 */
#include "wv/receiver_switches.hpp"

#include <gtest/gtest.h>

namespace wv {
namespace {

using common::find_code;

TEST(SuiteMode, TakesTheNearestCodeForEachHamlibMode) {
  struct Case {
    const char* hamlib;
    std::int64_t passband_hz;
    const char* mode;
    bool synchro;
    // False where the suite's mode only stands in for the Hamlib one: PKTLSB is taken as LSB, WFM
    // as FM, and SAH as AM with synchro on.
    bool exact;
  };
  const Case cases[] = {
      {"AM", 6000, "AM", false, true},      {"SAM", 6000, "AM", true, true},
      {"AMS", 6000, "AM", true, true},      {"SAH", 4000, "AM", true, false},
      {"USB", 2400, "USB", false, true},    {"LSB", 2400, "LSB", false, true},
      {"ECSSUSB", 2400, "USB", true, true}, {"PKTLSB", 2400, "LSB", false, false},
      {"CW", 500, "CW", false, true},       {"CWR", 500, "CW", false, false},
      {"RTTY", 500, "RTTY", false, true},   {"FM", 15000, "FM", false, true},
      {"WFM", 230000, "FM", false, false},
      // Modes without a row: a broadcast's passband is AM, a narrower one a sideband.
      {"FAX", 9000, "AM", false, false},    {"PSK", 2700, "USB", false, false},
      {"", 0, "USB", false, false},
  };
  for (const Case& test : cases) {
    SuiteMode mode = suite_mode_of(test.hamlib, test.passband_hz);
    EXPECT_EQ(mode.mode, test.mode) << test.hamlib;
    EXPECT_EQ(mode.synchro, test.synchro) << test.hamlib;
    EXPECT_EQ(mode.exact, test.exact) << test.hamlib;
  }
}

// Passbands are in Hz, widths in kHz. Halfway between 0.5 and 1.8 lies 1150 Hz, so 1149 still
// takes 0.5 and 1151 takes 1.8. The tie at 5000, 1000 Hz from both 4.0 and 6.0, goes to the
// narrower filter. The extremes 0 and 15000 take the end filters.
TEST(NearestBandwidth, PicksTheClosestFilter) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0.5"},    {500, "0.5"},  {1149, "0.5"}, {1151, "1.8"}, {2000, "1.8"},
      {2100, "2.3"}, {2400, "2.3"}, {3200, "4.0"}, {5000, "4.0"}, {5001, "6.0"},
      {6000, "6.0"}, {15000, "6.0"},
  };
  for (auto [passband, width] : cases) EXPECT_EQ(nearest_bandwidth(passband), width) << passband;
}

// The texts propchart reads back from the characters the switches are coded as.
struct CodedTexts {
  std::string blanker, agc, rf, notch, mode, bandwidth, vfo, synchro, scan;
};

// Encodes the switches and looks up characters 4 to 8, counted from 0. Character 6 picks a pair of
// modes, and character 7 serves twice: one table takes from it which mode of the pair, another the
// bandwidth.
CodedTexts coded_texts(const common::ReceiverSwitches& switches) {
  std::string text = common::encode_receiver_status(switches);
  const auto* blanker_agc = find_code(common::blanker_agc_codes, text[4]);
  const auto* rf_notch = find_code(common::rf_notch_codes, text[5]);
  const auto* pair = find_code(common::mode_pair_codes, text[6]);
  const auto* of_pair = find_code(common::mode_of_pair_codes, text[7]);
  const auto* width = find_code(common::bandwidth_codes, text[7]);
  const auto* vfo = find_code(common::vfo_synchro_scan_codes, text[8]);
  // An unknown code gives empty texts instead of a null dereference; the expectations below want
  // non-empty ones, so they fail.
  if (!blanker_agc || !rf_notch || !pair || !of_pair || !width || !vfo) return {};
  // The values fill CodedTexts by position; as its fields are all strings, a swapped pair would
  // still compile.
  return {std::string(blanker_agc->noise_blanker), std::string(blanker_agc->agc),
          std::string(rf_notch->rf),               std::string(rf_notch->notch),
          std::string(common::mode_pairs[pair->choice][of_pair->choice]),
          std::string(width->text),                std::string(vfo->vfo),
          std::string(vfo->synchro),               std::string(vfo->scan)};
}

TEST(SwitchesOfReading, CodeWhatTheReceiverSaidAndOffForWhatItCouldNot) {
  ReceiverReading everything;
  everything.frequency_hz = 9'650'000;
  everything.mode = "SAM";
  // 200 Hz below the 6.0 filter and 1800 Hz above the 4.0 one, so 6.0 is expected.
  everything.passband_hz = 5'800;
  everything.noise_blanker = true;
  everything.agc = 3;  // slow
  everything.attenuator_db = 12;
  everything.notch = true;
  everything.vfo = 'B';
  everything.memory_channel = 42;
  common::ReceiverSwitches switches = switches_of(everything);
  EXPECT_EQ(switches.channel, "042");
  EXPECT_EQ(switches.frequency_hz, 9'650'000);
  CodedTexts texts = coded_texts(switches);
  EXPECT_EQ(texts.blanker, "N");
  EXPECT_EQ(texts.agc, "SLOW");
  EXPECT_EQ(texts.rf, "ATTEN");
  EXPECT_EQ(texts.notch, "ON");
  EXPECT_EQ(texts.mode, "AM");
  EXPECT_EQ(texts.bandwidth, "6.0");
  EXPECT_EQ(texts.vfo, "B");
  EXPECT_EQ(texts.synchro, "ON");
  EXPECT_EQ(texts.scan, "NO");

  // Only frequency, mode and passband are set; the rest must come out as OFF, VFO A and an empty
  // channel.
  ReceiverReading bare;
  bare.frequency_hz = 15'400'000;
  bare.mode = "USB";
  bare.passband_hz = 2'400;
  common::ReceiverSwitches plain = switches_of(bare);
  EXPECT_EQ(plain.channel, "");
  texts = coded_texts(plain);
  EXPECT_EQ(texts.blanker + texts.agc + texts.rf + texts.notch, "OFFOFFOFFOFF");
  EXPECT_EQ(texts.mode + " " + texts.bandwidth + " " + texts.vfo, "USB 2.3 A");

  // Both noise blankers are on here, and the wide one must win: W, not N.
  ReceiverReading wide = bare;
  wide.wide_noise_blanker = true;
  wide.noise_blanker = true;
  wide.agc = 1;  // superfast
  wide.preamplifier_db = 10;
  texts = coded_texts(switches_of(wide));
  EXPECT_EQ(texts.blanker + " " + texts.agc + " " + texts.rf, "W FAST PREAMP");
}

TEST(TuneRequestOf, TakesFrequencyModeAndFilterOfTheBroadcast) {
  struct Case {
    const char* freq_mhz;
    // Characters 7 and 8 give mode and filter together: 2< is AM with 6 kHz, while 20 is FM.
    const char* tune_command;
    // No value where no request is expected: 10 kHz is still accepted, 9 kHz and 1000 MHz are not.
    std::optional<std::int64_t> frequency_hz;
    const char* mode;
    std::int64_t passband_hz;
  };
  const Case cases[] = {
      {"09.65000", "      :<                 ", 9'650'000, "AM", 6'000},
      {"15.40000", "      02                 ", 15'400'000, "LSB", 2'300},
      {"06.00500", "      19                 ", 6'005'000, "CW", 1'800},
      {"00.01000", "      68                 ", 10'000, "AM", 500},
      {"145.5000", "      2<                 ", 145'500'000, "AM", 6'000},
      {"88.50000", "      20                 ", 88'500'000, "FM", 0},  // FM: the normal filter
      // No code in characters 7 and 8: the receiver keeps its mode.
      {"07.21500", "                         ", 7'215'000, "", 0},
      {"07.21500", "", 7'215'000, "", 0},
      {"00.00900", "      :<                 ", std::nullopt, "", 0},
      {"1000.000", "      :<                 ", std::nullopt, "", 0},
      {"        ", "      :<                 ", std::nullopt, "", 0},
  };
  for (const Case& test : cases) {
    common::BroadcastRecord broadcast;
    broadcast.freq_mhz = test.freq_mhz;
    broadcast.tune_command = test.tune_command;
    std::optional<TuneRequest> request = tune_request_of(broadcast);
    // Has to end the test on a mismatch: after the next line both optionals must hold a value, or
    // *test.frequency_hz would read an empty one.
    ASSERT_EQ(request.has_value(), test.frequency_hz.has_value()) << test.freq_mhz;
    if (!request) continue;
    EXPECT_EQ(request->frequency_hz, *test.frequency_hz) << test.freq_mhz;
    EXPECT_EQ(request->mode, test.mode) << test.freq_mhz << " [" << test.tune_command << "]";
    EXPECT_EQ(request->passband_hz, test.passband_hz) << test.freq_mhz;
  }
}

}  // namespace
}  // namespace wv
