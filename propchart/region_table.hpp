#pragma once
// The sixteen regions of the propagation menu and the order the menu lists them in.

#include <array>
#include <string_view>

namespace propchart {

struct Region {
  std::string_view longitude;  // position text
  std::string_view latitude;   // position text
};

// Indexed by region number - 1.
extern const std::array<Region, 16> region_table;

struct RegionListEntry {
  int row;
  int column;
  std::string_view label;  // 22 characters
  int region;              // 1 to 16
};

// Indexed by list position - 1.
extern const std::array<RegionListEntry, 16> region_list;

}  // namespace propchart
