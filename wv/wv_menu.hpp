#pragma once
// The WV stand-in: a one-screen menu that starts the programs of the suite. propchart,
// dbimport and dbselect start WV again when they end, so WV starts them in its own place;
// linkmode simply ends, so WV runs it as a child and shows its menu again afterwards.
// A receiver's status line stands on the menu and on the on-now screen.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/machine.hpp"
#include "wv/receiver_monitor.hpp"

namespace wv {

// With a receiver, the menu shows its status line, and WV writes the receiver's state into
// TEMP.DAT whenever it ends (on Q, and before it starts a program in its place).
int run_wv(platform::Machine& machine, ReceiverMonitor* receiver);
// Without a receiver.
int run_wv(platform::Machine& machine);
// With the solar data file named on the command line (else DSD.TXT of the data directory,
// where there is one): its flux goes into TEMP.DAT as WV starts, and the menu says of which
// day, or why the file was refused. A `data_note` (the data folder just made) stands on
// the first menu only.
int run_wv(platform::Machine& machine, ReceiverMonitor* receiver,
           const std::optional<std::filesystem::path>& solar_file,
           std::string_view data_note = {});

}  // namespace wv
