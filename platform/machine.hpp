#pragma once
// Everything a program of the suite may use of the machine it runs on.

#include "platform/console.hpp"
#include "platform/disk.hpp"
#include "platform/programs.hpp"

namespace platform {

struct Machine {
  Console& console;
  Disk& disk;
  Programs& programs;
};

// A program's main procedure, as the backends run it.
using MainProcedure = int (*)(Machine&);

}  // namespace platform
