#pragma once

#include "platform/machine.hpp"

namespace dbimport {

int run_dbimport(platform::Machine& machine);

}  // namespace dbimport
