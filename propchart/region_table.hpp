#pragma once
// The order the propagation menu lists the sixteen regions in.

#include <array>
#include <string_view>

namespace propchart {

struct RegionListEntry {
  int row;
  int column;
  std::string_view label;  // 22 characters
  int region;              // 1 to 16
};

// Indexed by list position - 1.
extern const std::array<RegionListEntry, 16> region_list;

}  // namespace propchart
