#pragma once
// WV's "on now" screen: the broadcasts of the database in use that are on the air at the
// current UTC time, one a row, sorted by frequency, a page at a time. PgDn or "]" shows
// the next page, PgUp or "[" the one before; Esc goes back to the menu.

#include "platform/machine.hpp"

namespace wv {

// Shows the screen until Esc; the caller draws its own screen again afterwards.
void show_on_now(platform::Machine& machine);

}  // namespace wv
