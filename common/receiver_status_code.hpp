#pragma once
// The codes of the receiver status text of TEMP.DAT: channel, switch codes and frequency in
// 25 characters. One table per switch code serves both directions: propchart's decoder
// reads a character into the texts of its status screen, and WV's encoder writes the
// character whose texts are the receiver's.
//
// Characters, counted from 1: 1-3 channel, 5 noise blanker and AGC, 6 RF and notch, 7
// antenna and first mode character, 8 filter width and second mode character, 9 VFO,
// synchro and scan, 11-19 frequency. Characters 7 and 8 are also characters 7 and 8 of a
// broadcast's tuning command.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

constexpr std::size_t status_text_length = 25;

// Each switch code is one character for a 4-bit value: "0" to "9", then ":" to "?". The
// tables hold the codes the receiver sends; any other character means nothing.
template <typename Row, std::size_t count>
constexpr const Row* find_code(const std::array<Row, count>& table, char code) {
  for (const Row& row : table) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// clang-format off
// Character 5: bits 2-3 the noise blanker, bits 0-1 the AGC.
struct BlankerAgcCode {
  char code;
  std::string_view noise_blanker;
  std::string_view agc;
};
constexpr std::array<BlankerAgcCode, 9> blanker_agc_codes = {{
    {'0', "OFF", "OFF"}, {'2', "OFF", "FAST"}, {'3', "OFF", "SLOW"},
    {'4', "N",   "OFF"}, {'6', "N",   "FAST"}, {'7', "N",   "SLOW"},
    {'<', "W",   "OFF"}, {'>', "W",   "FAST"}, {'?', "W",   "SLOW"},
}};

// Character 6: bits 2-3 the RF setting, bit 1 the notch; bit 0 is ignored.
struct RfNotchCode {
  char code;
  std::string_view rf;
  std::string_view notch;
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
constexpr std::array<std::array<std::string_view, 2>, 3> mode_pairs = {{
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
  std::string_view text;
};

// Character 7, read after its numeric value has given antenna 1 for "0" to "3" and for
// every character that is no digit.
constexpr std::string_view antenna_of_low_codes = "1";
constexpr std::array<TextCode, 6> antenna_codes = {{
    {'4', "CONV"}, {'5', "CONV"}, {'6', "CONV"},
    {'8', "2"},    {'9', "2"},    {':', "2"},
}};

// Character 8: the filter width in kHz.
constexpr std::array<TextCode, 10> bandwidth_codes = {{
    {'0', "0.5"}, {'1', "1.8"}, {'2', "2.3"}, {'3', "4.0"}, {'4', "6.0"},
    {'8', "0.5"}, {'9', "1.8"}, {':', "2.3"}, {';', "4.0"}, {'<', "6.0"},
}};

// Character 9: bit 3 the VFO, bit 2 the synchro, bit 1 the scan; odd values are not sent.
struct VfoSynchroScanCode {
  char code;
  std::string_view vfo;
  std::string_view synchro;
  std::string_view scan;
};
constexpr std::array<VfoSynchroScanCode, 8> vfo_synchro_scan_codes = {{
    {'0', "B", "OFF", "NO"}, {'2', "B", "OFF", "YES"},
    {'4', "B", "ON",  "NO"}, {'6', "B", "ON",  "YES"},
    {'8', "A", "OFF", "NO"}, {':', "A", "OFF", "YES"},
    {'<', "A", "ON",  "NO"}, {'>', "A", "ON",  "YES"},
}};
// clang-format on

// The antenna that character 7 names, "" for none (character "7"). ":" has the numeric
// value 0, so it is first taken as antenna 1 and then as antenna 2.
std::string antenna_of(char code);

// The frequencies the status text can carry: 0.01 to 999.99999 MHz.
constexpr std::int64_t lowest_status_frequency_hz = 10'000;
constexpr std::int64_t highest_status_frequency_hz = 999'999'990;

// What WV knows of the receiver, in the texts of propchart's status screen ("N", "FAST",
// "AM", "6.0", ...). A text that no code has (the receiver could not tell) is coded as off:
// the first row of its table that holds the other texts of the same character.
struct ReceiverSwitches {
  std::string channel;  // up to 3 characters; blanks when the receiver has no channel
  std::int64_t frequency_hz = 0;
  std::string noise_blanker = "OFF";
  std::string agc = "OFF";
  std::string rf = "OFF";
  std::string notch = "OFF";
  std::string antenna = "1";
  std::string mode = "AM";
  std::string bandwidth = "6.0";
  std::string vfo = "A";
  std::string synchro = "OFF";
  std::string scan = "NO";
};

// Characters 7 and 8: the mode, the antenna and the filter width (also those of a tuning
// command). An unknown mode is coded as the first of the table (LSB).
std::string encode_mode_code(std::string_view mode, std::string_view antenna,
                             std::string_view bandwidth);

// Characters 11 to 19: below 100 MHz a blank, two digits of MHz (a blank for the tens
// below 10 MHz), the point and five decimals; from 100 to 199.9999 MHz "1", two more
// digits, the point and four decimals (and the fifth decimal, which is not read); from 200
// MHz a blank, three digits, the point and four decimals. Decimals are cut, not rounded. A
// frequency outside 0.01 to 999.99999 MHz gives nine blanks.
std::string encode_status_frequency(std::int64_t frequency_hz);

// The 25-character status text; characters 4, 10 and 20 to 25 are blanks.
std::string encode_receiver_status(const ReceiverSwitches& switches);

}  // namespace common
