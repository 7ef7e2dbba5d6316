#pragma once
// The receiver tuning command stored with every broadcast record: the station's
// tune_prefix, the frequency in MHz and "*mHz", 25 characters in all.

#include <string>
#include <string_view>

namespace dbimport {

constexpr std::size_t tune_command_width = 25;

// tune_prefix (11 characters), the frequency text and "*mHz", cut or padded to 25. When
// characters 12 and 13 are both blanks, character 13 becomes "0".
std::string build_tune_command(std::string_view tune_prefix, std::string_view frequency_text);
// Characters 12 to 19 of the command: the frequency in MHz as stored in freq_mhz.
std::string freq_mhz_of(std::string_view tune_command);
// Adjusts the receiver's mode code (characters 7 and 8) for the mode letter of a
// broadcast: U takes the upper and L the lower sideband of the mode pair, each with the
// 6.0 filter narrowed to 4.0; A and every other letter leave the command as it is.
void apply_mode_letter(std::string& tune_command, char mode_letter);

}  // namespace dbimport
