#pragma once
// Everything a program of the suite may use of the machine it runs on.

#include "platform/console.hpp"
#include "platform/disk.hpp"

namespace platform {

struct Machine {
  Console& console;
  Disk& disk;
};

}  // namespace platform
