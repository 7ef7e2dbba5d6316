#pragma once
// The sixteen regions the chart predicts for, each at the position of one city.

#include <array>
#include <string_view>

#include "propagation/path_geometry.hpp"

namespace propagation {

struct Region {
  std::string_view longitude;  // position text
  std::string_view latitude;   // position text
};

// Indexed by region number - 1.
extern const std::array<Region, 16> region_table;

// The position of region `number` (1 to 16) as the model reads its texts.
SignedPosition region_position(int number);

}  // namespace propagation
