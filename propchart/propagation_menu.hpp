#pragma once
// propchart's main procedure: the status screen, the propagation menu and its commands.

#include "platform/machine.hpp"

namespace propchart {

int run_propchart(platform::Machine& machine);

}  // namespace propchart
