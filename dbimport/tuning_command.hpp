#pragma once
// The receiver tuning command stored with every broadcast record: the station's
// tune_prefix, the frequency in MHz and "*mHz", 25 characters in all.

#include <string_view>

#include "common/broadcast_record.hpp"

namespace dbimport {

// Sets tune_command to tune_prefix (11 characters), the frequency text and "*mHz", cut or
// padded to 25; when characters 12 and 13 are both blanks, character 13 becomes "0". Sets
// freq_mhz to characters 12 to 19 of the command, the frequency in MHz.
void write_tune_command(common::StoredBroadcast& record, std::string_view tune_prefix,
                        std::string_view frequency_text);
// Adjusts the receiver's mode code (characters 7 and 8 of tune_command) for the mode letter
// of a broadcast: U takes the upper and L the lower sideband of the mode pair, each with
// the 6.0 filter narrowed to 4.0; A and every other letter leave the command as it is.
void apply_mode_letter(common::StoredBroadcast& record, char mode_letter);

}  // namespace dbimport
