/*
 * Declares the selector's entry point, which main hands to the platform's program runner.
 */
#pragma once

#include "platform/machine.hpp"

namespace dbselect {

int run_dbselect(platform::Machine& machine);

}  // namespace dbselect
