#pragma once
// The WV stand-in: a one-screen menu that starts the programs of the suite. propchart,
// dbimport and dbselect start WV again when they end, so WV starts them in its own place;
// linkmode simply ends, so WV runs it as a child and shows its menu again afterwards.

#include "platform/machine.hpp"

namespace wv {

int run_wv(platform::Machine& machine);

}  // namespace wv
