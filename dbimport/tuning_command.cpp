#include "dbimport/tuning_command.hpp"

#include <array>
#include <utility>

#include "common/fixed_text.hpp"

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

template <std::size_t N>
void change_code(char& code, const std::array<CodeChange, N>& changes) {
  for (const CodeChange& change : changes) {
    if (code == change.first) {
      code = change.second;
      return;
    }
  }
}

}  // namespace

std::string build_tune_command(std::string_view tune_prefix, std::string_view frequency_text) {
  std::string command = common::fixed_text(tune_prefix, prefix_width);
  command += frequency_text;
  command += frequency_unit;
  command = common::fixed_text(command, tune_command_width);
  if (command[freq_mhz_start] == ' ' && command[freq_mhz_start + 1] == ' ') {
    command[freq_mhz_start + 1] = '0';
  }
  return command;
}

std::string freq_mhz_of(std::string_view tune_command) {
  return common::fixed_text(tune_command.substr(freq_mhz_start, freq_mhz_width), freq_mhz_width);
}

void apply_mode_letter(std::string& tune_command, char mode_letter) {
  bool upper = mode_letter == 'U' || mode_letter == 'u';
  bool lower = mode_letter == 'L' || mode_letter == 'l';
  if (!upper && !lower) return;
  change_code(tune_command[mode_character], sideband_pair);
  if (upper) change_code(tune_command[filter_character], upper_filter);
  if (lower) change_code(tune_command[filter_character], lower_filter);
}

}  // namespace dbimport
