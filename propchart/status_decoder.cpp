#include "propchart/status_decoder.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "common/fixed_text.hpp"
#include "common/numbers.hpp"

namespace propchart {
namespace {

constexpr std::size_t status_text_length = 25;

// Each switch code is one character for a 4-bit value: "0" to "9", then ":" to "?". The
// tables hold the codes the receiver sends; any other character leaves the fields empty.
template <typename Row, std::size_t count>
const Row* find_code(const std::array<Row, count>& table, char code) {
  for (const Row& row : table) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// clang-format off
// Character 5: bits 2-3 the noise blanker, bits 0-1 the AGC.
struct BlankerAgcCode {
  char code;
  const char* noise_blanker;
  const char* agc;
};
constexpr std::array<BlankerAgcCode, 9> blanker_agc_codes = {{
    {'0', "OFF", "OFF"}, {'2', "OFF", "FAST"}, {'3', "OFF", "SLOW"},
    {'4', "N",   "OFF"}, {'6', "N",   "FAST"}, {'7', "N",   "SLOW"},
    {'<', "W",   "OFF"}, {'>', "W",   "FAST"}, {'?', "W",   "SLOW"},
}};

// Character 6: bits 2-3 the RF setting, bit 1 the notch; bit 0 is ignored.
struct RfNotchCode {
  char code;
  const char* rf;
  const char* notch;
};
constexpr std::array<RfNotchCode, 12> rf_notch_codes = {{
    {'0', "OFF",    "OFF"}, {'1', "OFF",    "OFF"}, {'2', "OFF",    "ON"}, {'3', "OFF",    "ON"},
    {'4', "ATTEN",  "OFF"}, {'5', "ATTEN",  "OFF"}, {'6', "ATTEN",  "ON"}, {'7', "ATTEN",  "ON"},
    {'8', "PREAMP", "OFF"}, {'9', "PREAMP", "OFF"}, {':', "PREAMP", "ON"}, {';', "PREAMP", "ON"},
}};

// The mode takes characters 7 and 8 together: character 7 picks a pair of modes, character
// 8 one mode of the pair (9 first characters times 10 second characters: 90 codes).
struct ChoiceCode {
  char code;
  std::size_t choice;
};
constexpr std::array<std::array<const char*, 2>, 3> mode_pairs = {{
    {"LSB", "USB"}, {"RTTY", "CW"}, {"FM", "AM"},
}};
constexpr std::array<ChoiceCode, 9> mode_pair_codes = {{
    {'0', 0}, {'4', 0}, {'8', 0},
    {'1', 1}, {'5', 1}, {'9', 1},
    {'2', 2}, {'6', 2}, {':', 2},
}};
constexpr std::array<ChoiceCode, 10> mode_of_pair_codes = {{
    {'0', 0}, {'1', 0}, {'2', 0}, {'3', 0}, {'4', 0},
    {'8', 1}, {'9', 1}, {':', 1}, {';', 1}, {'<', 1},
}};

struct TextCode {
  char code;
  const char* text;
};

// Character 7, tested after its numeric value has given antenna 1 for "0" to "3" and for
// every character that is no digit.
constexpr std::array<TextCode, 6> antenna_codes = {{
    {'4', "CONV"}, {'5', "CONV"}, {'6', "CONV"},
    {'8', "2"},    {'9', "2"},    {':', "2"},
}};

// Character 8: the filter width.
constexpr std::array<TextCode, 10> bandwidth_codes = {{
    {'0', "0.5"}, {'1', "1.8"}, {'2', "2.3"}, {'3', "4.0"}, {'4', "6.0"},
    {'8', "0.5"}, {'9', "1.8"}, {':', "2.3"}, {';', "4.0"}, {'<', "6.0"},
}};

// Character 9: bit 3 the VFO, bit 2 the synchro, bit 1 the scan; odd values are not sent.
struct VfoSynchroScanCode {
  char code;
  const char* vfo;
  const char* synchro;
  const char* scan;
};
constexpr std::array<VfoSynchroScanCode, 8> vfo_synchro_scan_codes = {{
    {'0', "B", "OFF", "NO"}, {'2', "B", "OFF", "YES"},
    {'4', "B", "ON",  "NO"}, {'6', "B", "ON",  "YES"},
    {'8', "A", "OFF", "NO"}, {':', "A", "OFF", "YES"},
    {'<', "A", "ON",  "NO"}, {'>', "A", "ON",  "YES"},
}};
// clang-format on

// Characters are counted from 1, as in the layout of the status text.
char character(const std::string& text, std::size_t position) { return text[position - 1]; }

void decode_blanker_and_agc(char code, ReceiverStatus& status) {
  if (const BlankerAgcCode* row = find_code(blanker_agc_codes, code)) {
    status.noise_blanker = row->noise_blanker;
    status.agc = row->agc;
  }
}

void decode_rf_and_notch(char code, ReceiverStatus& status) {
  if (const RfNotchCode* row = find_code(rf_notch_codes, code)) {
    status.rf = row->rf;
    status.notch = row->notch;
  }
}

void decode_mode(char first, char second, ReceiverStatus& status) {
  const ChoiceCode* pair = find_code(mode_pair_codes, first);
  const ChoiceCode* of_pair = find_code(mode_of_pair_codes, second);
  if (pair != nullptr && of_pair != nullptr)
    status.mode = mode_pairs[pair->choice][of_pair->choice];
}

// ":" has the numeric value 0, so it is first taken as antenna 1 and then as antenna 2.
void decode_antenna(char code, ReceiverStatus& status) {
  if (common::numeric_value(std::string(1, code)) <= 3) status.antenna = "1";
  if (const TextCode* row = find_code(antenna_codes, code)) status.antenna = row->text;
}

void decode_bandwidth(char code, ReceiverStatus& status) {
  if (const TextCode* row = find_code(bandwidth_codes, code)) status.bandwidth = row->text;
}

// The receiver sends no filter width, AGC or RF setting that holds in FM.
void clear_fm_settings(ReceiverStatus& status) {
  if (status.mode != "FM") return;
  status.bandwidth.clear();
  status.agc.clear();
  status.rf.clear();
}

void decode_vfo_synchro_scan(char code, ReceiverStatus& status) {
  if (const VfoSynchroScanCode* row = find_code(vfo_synchro_scan_codes, code)) {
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
  std::string text = common::fixed_text(status_text, status_text_length);
  ReceiverStatus status;
  status.channel = text.substr(0, 3);
  status.frequency = character(text, 11) == '1' ? text.substr(10, 8) : text.substr(11, 8);
  decode_blanker_and_agc(character(text, 5), status);
  decode_rf_and_notch(character(text, 6), status);
  decode_mode(character(text, 7), character(text, 8), status);
  decode_antenna(character(text, 7), status);
  decode_bandwidth(character(text, 8), status);
  clear_fm_settings(status);
  decode_vfo_synchro_scan(character(text, 9), status);
  correct_offset(config, status);
  put_in_display_form(status.frequency);
  return status;
}

}  // namespace propchart
