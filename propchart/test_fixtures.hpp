#pragma once
// Fixtures of the propchart tests: the position of a region of the menu's table.

#include <cstddef>

#include "propchart/path_geometry.hpp"
#include "propchart/region_table.hpp"

namespace propchart_test {

// The position of region `number` (1 to 16) as the model reads it.
inline propchart::SignedPosition region(int number) {
  const propchart::Region& entry = propchart::region_table[static_cast<std::size_t>(number - 1)];
  return propchart::parse_position(entry.latitude, entry.longitude);
}

}  // namespace propchart_test
