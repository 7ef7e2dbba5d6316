/*
 * Composes the tuning command inside a stored record and then adjusts its two mode characters in
 * place. write_tune_command has to run before apply_mode_letter, which edits the command already
 * in the record. Both rely on the prefix filling exactly 11 characters, since every later position
 * is counted from there.
 */
#include "dbimport/tuning_command.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace dbimport {
namespace {

constexpr std::size_t prefix_width = 11;
constexpr std::size_t freq_mhz_start = 11;  // character 12
constexpr std::size_t freq_mhz_width = 8;
constexpr std::size_t mode_character = 6;    // character 7: mode pair and antenna
constexpr std::size_t filter_character = 7;  // character 8: mode within the pair and filter
constexpr std::string_view frequency_unit = "*mHz";

using CodeChange = std::pair<char, char>;

// Character 7: the pair FM/AM becomes the pair LSB/USB, the antenna kept.
constexpr std::array<CodeChange, 3> sideband_pair = {{{'2', '0'}, {'6', '4'}, {':', '8'}}};
// Character 8 for U: USB stays, the 6.0 filter becomes 4.0.
constexpr std::array<CodeChange, 1> upper_filter = {{{'<', ';'}}};
// Character 8 for L: LSB with the same filter width, 6.0 again becoming 4.0.
constexpr std::array<CodeChange, 5> lower_filter = {
    {{'8', '0'}, {'9', '1'}, {':', '2'}, {';', '3'}, {'<', '3'}}};

// At most one pair is applied, and a code found in no pair stays, such as one that already stands
// for a sideband.
template <std::size_t N>
void change_code(std::uint8_t& code, const std::array<CodeChange, N>& changes) {
  for (const CodeChange& change : changes) {
    if (code == static_cast<std::uint8_t>(change.first)) {
      code = static_cast<std::uint8_t>(change.second);
      return;
    }
  }
}

}  // namespace

void write_tune_command(common::StoredBroadcast& record, std::string_view tune_prefix,
                        std::string_view frequency_text) {
  constexpr std::string_view blanks = "           ";
  std::string_view prefix = tune_prefix.substr(0, prefix_width);
  common::FieldSpan command_field = common::broadcast_field::tune_command;
  // A short prefix is filled up so that the frequency starts at character 12: six characters get
  // five blanks. A frequency text longer than 10 characters pushes the unit partly or wholly out
  // of the field.
  common::write_field(
      record, command_field,
      {prefix, blanks.substr(0, prefix_width - prefix.size()), frequency_text, frequency_unit});
  std::uint8_t* command = record.data() + command_field.offset;
  // "  .96500" becomes " 0.96500", while " 9.65000" has one blank and stays.
  if (command[freq_mhz_start] == ' ' && command[freq_mhz_start + 1] == ' ') {
    command[freq_mhz_start + 1] = '0';
  }
  // Read back from the command after the zero is set, so that both fields agree. A short text
  // takes part of the unit along: "9.6" gives "9.6*mHz ".
  common::write_field(
      record, common::broadcast_field::freq_mhz,
      common::field_text(record, command_field).substr(freq_mhz_start, freq_mhz_width));
}

void apply_mode_letter(common::StoredBroadcast& record, char mode_letter) {
  bool upper = mode_letter == 'U' || mode_letter == 'u';
  bool lower = mode_letter == 'L' || mode_letter == 'l';
  if (!upper && !lower) return;
  std::uint8_t* command = record.data() + common::broadcast_field::tune_command.offset;
  // For "6<" the pair step gives 4; the filter step then gives "4;" for U and "43" for L.
  change_code(command[mode_character], sideband_pair);
  if (upper) change_code(command[filter_character], upper_filter);
  if (lower) change_code(command[filter_character], lower_filter);
}

}  // namespace dbimport
