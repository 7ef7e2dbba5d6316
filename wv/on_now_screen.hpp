#pragma once
// WV's "on now" screen: the broadcasts of the database in use that are on the air at the
// current UTC time, one a row, sorted by frequency, a page at a time. A highlight marks
// one broadcast: Up and Down move it a row, PgDn or "]" and PgUp or "[" a page (showing
// the next or the page before), Home and End to the first and last. Enter listens to the
// highlighted broadcast: its title goes into TEMP.DAT's station_name, and a receiver is
// tuned to it. Esc goes back to the menu.

#include "platform/machine.hpp"
#include "wv/receiver_monitor.hpp"

namespace wv {

// Shows the screen until Esc; the caller draws its own screen again afterwards. Without
// a receiver (nullptr) Enter only names the station.
void show_on_now(platform::Machine& machine, ReceiverMonitor* receiver);

}  // namespace wv
