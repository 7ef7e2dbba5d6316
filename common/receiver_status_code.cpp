/*
 * Builds the fixed-width status text by searching the shared tables backwards, from texts to
 * character. A text that no row has is first replaced by a fallback, and only then is the row of
 * the whole combination looked up, so one unknown setting does not reset the others that share its
 * character. Mode and antenna have fallbacks of their own. No state is kept between calls.
 */
#include "common/receiver_status_code.hpp"

#include <cstdio>

#include "common/fixed_text.hpp"
#include "common/numbers.hpp"

namespace common {
namespace {

// The code of the first row that `matches`, else that of the first row (all off).
template <typename Row, std::size_t count, typename Matches>
char first_code(const std::array<Row, count>& table, Matches matches) {
  for (const Row& row : table) {
    if (matches(row)) return row.code;
  }
  return table.front().code;
}

// The text when some row of the table holds it in `column`, else that of the first row.
template <typename Row, std::size_t count>
std::string_view known_or_off(const std::array<Row, count>& table, std::string_view Row::*column,
                              std::string_view text) {
  for (const Row& row : table) {
    if (row.*column == text) return text;
  }
  return table.front().*column;
}

// Blanker "W" with the unknown AGC "MEDIUM" becomes "W" with "OFF", which is "<"; without the
// replacement no row would match and the blanker would be lost too.
char blanker_agc_code(const ReceiverSwitches& switches) {
  const auto& table = blanker_agc_codes;
  std::string_view blanker =
      known_or_off(table, &BlankerAgcCode::noise_blanker, switches.noise_blanker);
  std::string_view agc = known_or_off(table, &BlankerAgcCode::agc, switches.agc);
  return first_code(table, [&](const BlankerAgcCode& row) {
    return row.noise_blanker == blanker && row.agc == agc;
  });
}

// Two codes stand for each pair of texts and the first one wins: "ATTEN" with "ON" gives "6", not
// "7".
char rf_notch_code(const ReceiverSwitches& switches) {
  const auto& table = rf_notch_codes;
  std::string_view rf = known_or_off(table, &RfNotchCode::rf, switches.rf);
  std::string_view notch = known_or_off(table, &RfNotchCode::notch, switches.notch);
  return first_code(table,
                    [&](const RfNotchCode& row) { return row.rf == rf && row.notch == notch; });
}

// The fallback here is the first row's text, so an unknown VFO is coded as "B", although the
// default in ReceiverSwitches is "A".
char vfo_synchro_scan_code(const ReceiverSwitches& switches) {
  const auto& table = vfo_synchro_scan_codes;
  std::string_view vfo = known_or_off(table, &VfoSynchroScanCode::vfo, switches.vfo);
  std::string_view synchro = known_or_off(table, &VfoSynchroScanCode::synchro, switches.synchro);
  std::string_view scan = known_or_off(table, &VfoSynchroScanCode::scan, switches.scan);
  return first_code(table, [&](const VfoSynchroScanCode& row) {
    return row.vfo == vfo && row.synchro == synchro && row.scan == scan;
  });
}

// Where a mode stands in the pairs of modes; an unknown one is taken as the first (LSB).
struct ModeChoice {
  // Both indexes are compared with ChoiceCode::choice: `pair` in mode_pair_codes, `of_pair` in
  // mode_of_pair_codes.
  std::size_t pair = 0;
  std::size_t of_pair = 0;
};

ModeChoice mode_choice(std::string_view mode) {
  for (std::size_t pair = 0; pair < mode_pairs.size(); ++pair) {
    for (std::size_t of_pair = 0; of_pair < mode_pairs[pair].size(); ++of_pair) {
      if (mode_pairs[pair][of_pair] == mode) return {pair, of_pair};
    }
  }
  return {};
}

// Antenna "1" has no row in antenna_codes, so it needs its own test.
bool is_antenna(std::string_view antenna) {
  if (antenna == antenna_of_low_codes) return true;
  for (const TextCode& row : antenna_codes) {
    if (row.text == antenna) return true;
  }
  return false;
}

}  // namespace

std::string antenna_of(char code) {
  // The table must be asked first: ":" has the numeric value 0 and would otherwise come out as
  // antenna 1 instead of 2.
  if (const TextCode* row = find_code(antenna_codes, code)) return std::string(row->text);
  if (numeric_value(std::string(1, code)) <= 3) return std::string(antenna_of_low_codes);
  return {};
}

std::string encode_mode_code(std::string_view mode, std::string_view antenna,
                             std::string_view bandwidth) {
  ModeChoice choice = mode_choice(mode);
  std::string_view wanted_antenna = is_antenna(antenna) ? antenna : antenna_of_low_codes;
  std::string_view width = known_or_off(bandwidth_codes, &TextCode::text, bandwidth);
  // Mode "CW" is pair 1, place 1. With antenna "2" the first character is "9", the row of pair 1
  // that names that antenna; with width "1.8" the second is "9" as well.
  char first = first_code(mode_pair_codes, [&](const ChoiceCode& row) {
    return row.choice == choice.pair && antenna_of(row.code) == wanted_antenna;
  });
  char second = first_code(mode_of_pair_codes, [&](const ChoiceCode& row) {
    // Each code of mode_of_pair_codes also has a row in bandwidth_codes, so the pointer is not
    // null; a code added to one table needs its row in the other.
    return row.choice == choice.of_pair && find_code(bandwidth_codes, row.code)->text == width;
  });
  return {first, second};
}

std::string encode_status_frequency(std::int64_t frequency_hz) {
  if (frequency_hz < lowest_status_frequency_hz || frequency_hz > highest_status_frequency_hz)
    return std::string(9, ' ');
  // Each form below is nine characters wide, which keeps the status text at its length. 123456780
  // Hz splits into 123 and 456780, giving "123.45678"; 432100000 Hz has room for four decimals
  // only, giving " 432.1000".
  long long megahertz = frequency_hz / 1'000'000;
  long long fraction = frequency_hz % 1'000'000;
  char text[16];
  if (megahertz >= 200) {
    std::snprintf(text, sizeof text, " %3lld.%04lld", megahertz, fraction / 100);
  } else if (megahertz >= 100) {
    std::snprintf(text, sizeof text, "%3lld.%05lld", megahertz, fraction / 10);
  } else if (megahertz >= 1) {
    std::snprintf(text, sizeof text, " %2lld.%05lld", megahertz, fraction / 10);
  } else {
    std::snprintf(text, sizeof text, "   .%05lld", fraction / 10);
  }
  return text;
}

std::string encode_receiver_status(const ReceiverSwitches& switches) {
  // Indexes count from 0 here, so text[4] is character 5. Positions not written below stay blank,
  // and each replacement is as long as the span it replaces, or the later characters would shift.
  std::string text(status_text_length, ' ');
  text.replace(0, 3, fixed_text(switches.channel, 3));
  text[4] = blanker_agc_code(switches);
  text[5] = rf_notch_code(switches);
  text.replace(6, 2, encode_mode_code(switches.mode, switches.antenna, switches.bandwidth));
  text[8] = vfo_synchro_scan_code(switches);
  text.replace(10, 9, encode_status_frequency(switches.frequency_hz));
  return text;
}

}  // namespace common
