#include "propchart/status_decoder.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "common/fixed_text.hpp"
#include "common/numbers.hpp"
#include "common/receiver_status_code.hpp"

namespace propchart {
namespace {

using common::BlankerAgcCode;
using common::ChoiceCode;
using common::find_code;
using common::RfNotchCode;
using common::TextCode;
using common::VfoSynchroScanCode;

// Characters are counted from 1, as in the layout of the status text.
char character(const std::string& text, std::size_t position) { return text[position - 1]; }

void decode_blanker_and_agc(char code, ReceiverStatus& status) {
  if (const BlankerAgcCode* row = find_code(common::blanker_agc_codes, code)) {
    status.noise_blanker = row->noise_blanker;
    status.agc = row->agc;
  }
}

void decode_rf_and_notch(char code, ReceiverStatus& status) {
  if (const RfNotchCode* row = find_code(common::rf_notch_codes, code)) {
    status.rf = row->rf;
    status.notch = row->notch;
  }
}

void decode_mode(char first, char second, ReceiverStatus& status) {
  const ChoiceCode* pair = find_code(common::mode_pair_codes, first);
  const ChoiceCode* of_pair = find_code(common::mode_of_pair_codes, second);
  if (pair != nullptr && of_pair != nullptr)
    status.mode = common::mode_pairs[pair->choice][of_pair->choice];
}

void decode_bandwidth(char code, ReceiverStatus& status) {
  if (const TextCode* row = find_code(common::bandwidth_codes, code)) status.bandwidth = row->text;
}

// The receiver sends no filter width, AGC or RF setting that holds in FM.
void clear_fm_settings(ReceiverStatus& status) {
  if (status.mode != "FM") return;
  status.bandwidth.clear();
  status.agc.clear();
  status.rf.clear();
}

void decode_vfo_synchro_scan(char code, ReceiverStatus& status) {
  if (const VfoSynchroScanCode* row = find_code(common::vfo_synchro_scan_codes, code)) {
    status.vfo = row->vfo;
    status.synchro = row->synchro;
    status.scan = row->scan;
  }
}

// One offset of the configuration in MHz, with the addend that keeps a half tenth of a kHz
// from being lost when the frequency is cut to five decimals.
struct Offset {
  float mhz;
  float addend;
};

// Above 100 MHz the display shows hundreds of Hz, so the offset is taken to whole tenths
// of a kHz. A value halfway goes to the lower tenth, and the tie addend lifts it to the
// upper one: together an ordinary rounding half up.
Offset offset_in_mhz(float offset_khz, double frequency) {
  float x = offset_khz * 10.0f;
  bool tie = x - std::floor(x) == 0.5f;
  float addend = tie ? 0.000001f : 0.0f;
  float tie_addend = 0.0f;
  if (frequency > 100) {
    tie_addend = tie ? 0.0001f : 0.0f;
    x = tie ? std::floor(x) : std::round(x);
  }
  float mhz = x / 10000.0f;
  mhz = mhz + tie_addend;
  return {mhz, addend};
}

// What the length of the text of a corrected frequency is made up with to reach eight
// characters (a whole number of three digits from 100 up takes ".0000" instead).
constexpr std::array<const char*, 8> eight_character_fill = {
    "", "", ".00000", "00000", "0000", "000", "00", "0",
};

// The corrected value as eight characters, or nothing for a value that is no number or
// that the seven significant digits can only write with an exponent ("1E+30"): such a
// value comes only from an offset far outside any receiver's range, and the text it gives
// once showed as "NaN000.00".
std::optional<std::string> eight_character_frequency(float frequency) {
  if (!std::isfinite(frequency)) return std::nullopt;
  std::string text = common::format_number(frequency);
  if (text.find('E') != std::string::npos) return std::nullopt;
  text.pop_back();
  if (text.front() == ' ') text.erase(0, 1);
  if (frequency < 1) {
    text = "  " + text;
  } else if (frequency < 10) {
    text = " " + text;
  }
  if (text.size() == 3 && common::numeric_value(text) >= 100) return text + ".0000";
  if (text.size() < eight_character_fill.size()) text += eight_character_fill[text.size()];
  return text;
}

// In CW and RTTY the shown frequency is moved by the offset that the configuration holds
// for the mode. The frequency read is double precision; every other value is single. An
// offset that gives no number leaves the frequency uncorrected.
void correct_offset(const common::ConfigRecord& config, ReceiverStatus& status) {
  bool cw = status.mode == "CW";
  if (config.offset_correction == 0 || (!cw && status.mode != "RTTY")) return;
  double received = common::numeric_value_double(status.frequency);
  Offset rtty = offset_in_mhz(config.rtty_offset_khz, received);
  Offset cw_offset = offset_in_mhz(config.cw_offset_khz, received);
  float corrected =
      cw ? static_cast<float>(received + cw_offset.mhz) : static_cast<float>(received - rtty.mhz);
  corrected = corrected + (cw ? cw_offset.addend : rtty.addend);
  float hundred_thousandths = corrected * 100000.0f;
  corrected = std::floor(hundred_thousandths) / 100000.0f;
  if (std::optional<std::string> text = eight_character_frequency(corrected))
    status.frequency = *text;
}

// 15.25000 becomes 15.250.00 (MHz, kHz, tens of Hz) and 123.4567 becomes 123.456.7
// (MHz, kHz, hundreds of Hz); exactly 100 stays as it is.
void put_in_display_form(std::string& frequency) {
  std::string text = common::fixed_text(frequency, 8);
  if (common::numeric_value(frequency) > 100) {
    frequency = text.substr(0, 7) + "." + text.substr(7, 1);
    text = common::fixed_text(frequency, 8);
  }
  if (common::numeric_value(frequency) < 100) {
    frequency = text.substr(0, 6) + "." + text.substr(6, 2);
  }
}

}  // namespace

ReceiverStatus decode_receiver_status(std::string_view status_text,
                                      const common::ConfigRecord& config) {
  std::string text = common::fixed_text(status_text, common::status_text_length);
  ReceiverStatus status;
  status.channel = text.substr(0, 3);
  status.frequency = character(text, 11) == '1' ? text.substr(10, 8) : text.substr(11, 8);
  decode_blanker_and_agc(character(text, 5), status);
  decode_rf_and_notch(character(text, 6), status);
  decode_mode(character(text, 7), character(text, 8), status);
  status.antenna = common::antenna_of(character(text, 7));
  decode_bandwidth(character(text, 8), status);
  clear_fm_settings(status);
  decode_vfo_synchro_scan(character(text, 9), status);
  correct_offset(config, status);
  put_in_display_form(status.frequency);
  return status;
}

}  // namespace propchart
