#pragma once
// What a program of the suite does with its data directory before it touches a data file:
// it takes the directory's lock when it is to change files, finishes a swap of data sets
// that a crash interrupted, and removes what an interrupted rebuild left behind.

#include <string>
#include <string_view>

#include "common/swap_intent.hpp"
#include "platform/machine.hpp"

namespace common {

// The message while another program holds the lock, on row 9.
std::string waiting_for_lock_text(const std::string& holder);

// The message, with the bell, when an interrupted swap can be neither finished nor undone.
std::string swap_stuck_text(const std::string& reason);

// The message, with the bell, when a swap did not end as done: undone ("Data sets not
// swapped (REASON)"), or stopped where it was for the next start to set right.
std::string swap_refusal_text(SwapStep step, const std::string& reason);

// For a program that changes files: takes the lock for the whole run. While another
// program holds it, row 9 says which one and the program waits, trying again every
// second; Esc leaves. Then sets right what a crash left (see tidy_data_directory). False,
// with nothing changed, when the user left or an interrupted swap cannot be set right.
// Where the directory cannot be locked at all (no locks on its file system, ENOLCK), row 9
// says so for a second, with a beep, and the program goes on; so too when an interrupted
// linkmode run left its record.
bool take_data_directory(platform::Machine& machine);

// The record that stands while linkmode writes the settings into COM.DAT and every stored
// set's copy, and the message of every start that finds it: a run that was interrupted
// left the copies unequal, until linkmode runs again.
constexpr std::string_view settings_copy_file = "SET-LINK.intent";
constexpr std::string_view settings_not_copied_text =
    "Settings not copied to every data set: linkmode was interrupted; run it again";

// The message of a directory that cannot be locked.
constexpr std::string_view no_lock_text =
    "Data directory cannot be locked: another program may change its files meanwhile";

// For propchart, which writes nothing: an interrupted swap or rebuild is set right under
// the lock, which is then given back. When another program holds the lock, that program
// is at work and sets things right itself.
void tidy_data_directory(platform::Disk& disk);

}  // namespace common
