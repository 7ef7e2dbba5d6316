/*
 * Entry point of linkmode; returns 0 once everything is saved, otherwise 1.
 */
#pragma once

#include "platform/machine.hpp"

namespace linkmode {

int run_linkmode(platform::Machine& machine);

}  // namespace linkmode
