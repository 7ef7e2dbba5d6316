#pragma once
// The swap: the set in use is stored under its own name and the chosen set brought into use.

#include <optional>
#include <string>

#include "common/swap_intent.hpp"
#include "platform/disk.hpp"

namespace dbselect {

// The name under which the set in use is stored when FILENAME.DAT names none.
constexpr const char* unnamed_set = "TEMP";

// The set name in FILENAME.DAT, in upper case. A text that can be no set name (a path
// separator, a dot, a blank inside, a control character) names no set: the result is "".
// Nothing when FILENAME.DAT cannot be read: that is no unnamed set.
std::optional<std::string> read_current_name(platform::Disk& disk);

// True when `chosen_name` can be brought into use: a set name that is not empty.
bool is_choosable(const std::string& chosen_name);

// Stores the set in use under `current_name` ("TEMP" when it is empty) unless that is the
// chosen name, writes the chosen name into FILENAME.DAT and brings the chosen set into use.
// Each rename that cannot be done is skipped. A name that is not choosable changes no file:
// its set could never be brought into use, and the set in use would be left without a name.
// Nor does a name that cannot be written into FILENAME.DAT: the set brought into use would
// go by the name of the set stored away. How the swap went; the disk's last error says why
// it did not end as done.
common::SwapStep swap_data_sets(platform::Disk& disk, std::string current_name,
                                const std::string& chosen_name);

}  // namespace dbselect
