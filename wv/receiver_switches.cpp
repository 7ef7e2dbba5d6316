#include "wv/receiver_switches.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/numbers.hpp"

namespace wv {
namespace {

struct ModeName {
  std::string_view hamlib;
  SuiteMode suite;
};

// Hamlib's modes a receiver for broadcasts shows; the synchronous AM and ECSS modes keep
// their sideband and set the synchro switch, and the data and narrow variants are coded as
// the mode they ride on.
constexpr std::array<ModeName, 20> mode_names = {{
    {"AM", {"AM"}},
    {"SAM", {"AM", true}},
    {"AMS", {"AM", true}},
    {"SAL", {"AM", true, false}},
    {"SAH", {"AM", true, false}},
    {"AMN", {"AM", false, false}},
    {"PKTAM", {"AM", false, false}},
    {"DSB", {"AM", false, false}},
    {"USB", {"USB"}},
    {"ECSSUSB", {"USB", true}},
    {"PKTUSB", {"USB", false, false}},
    {"LSB", {"LSB"}},
    {"ECSSLSB", {"LSB", true}},
    {"PKTLSB", {"LSB", false, false}},
    {"CW", {"CW"}},
    {"CWR", {"CW", false, false}},
    {"RTTY", {"RTTY"}},
    {"RTTYR", {"RTTY", false, false}},
    {"FM", {"FM"}},
    {"WFM", {"FM", false, false}},
}};

// A mode of no row: a passband of a broadcast is taken as AM, a narrower one as USB.
constexpr std::int64_t widest_sideband_hz = 4'000;

// The filter widths of the status text in Hz, with their texts.
struct Width {
  std::int64_t hz;
  std::string_view text;
};
constexpr std::array<Width, 5> widths = {{
    {500, "0.5"}, {1'800, "1.8"}, {2'300, "2.3"}, {4'000, "4.0"}, {6'000, "6.0"}}};

std::string_view noise_blanker_of(const ReceiverReading& reading) {
  if (reading.wide_noise_blanker.value_or(false)) return "W";
  if (reading.noise_blanker.value_or(false)) return "N";
  return "OFF";
}

// Hamlib's AGC levels (enum agc_level_e) as the two speeds of the status text.
std::string_view agc_of(const ReceiverReading& reading) {
  constexpr int off = 0, superfast = 1, fast = 2, none = 9;
  if (!reading.agc || *reading.agc == off || *reading.agc == none) return "OFF";
  if (*reading.agc == superfast || *reading.agc == fast) return "FAST";
  return "SLOW";
}

std::string_view rf_of(const ReceiverReading& reading) {
  if (reading.attenuator_db.value_or(0) > 0) return "ATTEN";
  if (reading.preamplifier_db.value_or(0) > 0) return "PREAMP";
  return "OFF";
}

std::string channel_of(const ReceiverReading& reading) {
  if (!reading.memory_channel || *reading.memory_channel < 0 || *reading.memory_channel > 999)
    return "";
  char text[8];
  std::snprintf(text, sizeof text, "%03d", *reading.memory_channel);
  return text;
}

std::int64_t width_hz(std::string_view text) {
  for (const Width& width : widths) {
    if (width.text == text) return width.hz;
  }
  return 0;
}

}  // namespace

SuiteMode suite_mode_of(std::string_view hamlib_mode, std::int64_t passband_hz) {
  for (const ModeName& name : mode_names) {
    if (name.hamlib == hamlib_mode) return name.suite;
  }
  return {passband_hz >= widest_sideband_hz ? "AM" : "USB", false, false};
}

std::string_view nearest_bandwidth(std::int64_t passband_hz) {
  const Width* nearest = &widths.front();
  for (const Width& width : widths) {
    if (std::llabs(width.hz - passband_hz) < std::llabs(nearest->hz - passband_hz)) nearest = &width;
  }
  return nearest->text;
}

common::ReceiverSwitches switches_of(const ReceiverReading& reading) {
  common::ReceiverSwitches switches;
  SuiteMode mode = suite_mode_of(reading.mode, reading.passband_hz);
  switches.channel = channel_of(reading);
  switches.frequency_hz = reading.frequency_hz;
  switches.noise_blanker = noise_blanker_of(reading);
  switches.agc = agc_of(reading);
  switches.rf = rf_of(reading);
  switches.notch = reading.notch.value_or(false) ? "ON" : "OFF";
  switches.mode = mode.mode;
  switches.bandwidth = nearest_bandwidth(reading.passband_hz);
  switches.vfo = std::string(1, reading.vfo.value_or('A') == 'B' ? 'B' : 'A');
  switches.synchro = mode.synchro ? "ON" : "OFF";
  switches.scan = "NO";
  return switches;
}

bool frequency_in_status_range(std::int64_t frequency_hz) {
  return frequency_hz >= common::lowest_status_frequency_hz &&
         frequency_hz <= common::highest_status_frequency_hz;
}

std::optional<TuneRequest> tune_request_of(const common::BroadcastRecord& broadcast) {
  double megahertz = common::numeric_value_double(broadcast.freq_mhz);
  auto frequency_hz = static_cast<std::int64_t>(std::llround(megahertz * 1e6));
  if (!frequency_in_status_range(frequency_hz)) return std::nullopt;
  TuneRequest request{frequency_hz, "", 0};
  if (broadcast.tune_command.size() < 8) return request;
  const auto* pair = common::find_code(common::mode_pair_codes, broadcast.tune_command[6]);
  const auto* of_pair = common::find_code(common::mode_of_pair_codes, broadcast.tune_command[7]);
  const auto* width = common::find_code(common::bandwidth_codes, broadcast.tune_command[7]);
  if (pair == nullptr || of_pair == nullptr || width == nullptr) return request;
  request.mode = common::mode_pairs[pair->choice][of_pair->choice];
  // The status text holds no filter width in FM: the receiver takes its normal one (0).
  if (request.mode != "FM") request.passband_hz = width_hz(width->text);
  return request;
}

}  // namespace wv
