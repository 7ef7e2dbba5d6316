/*
 * Holds the position texts of the sixteen regions and turns a region number into signed degrees
 * through parse_position.
 */
#include "propagation/regions.hpp"

#include <cstddef>

namespace propagation {

const std::array<Region, 16> region_table = {{
    {" 88  45  W", " 17  00  N"},
    {" 47  55  W", " 15  47  S"},
    {" 00  07  W", " 51  30  N"},
    {" 18  00  E", " 59  16  N"},
    {" 37  35  E", " 55  45  N"},
    {" 47  45  E", " 29  30  N"},
    {" 24  00  E", " 02  00  S"},
    {" 28  03  E", " 26  12  S"},
    {" 77  15  E", " 28  19  N"},
    {"139  46  E", " 35  42  N"},
    {"145  00  E", " 37  50  S"},
    {"103  51  E", " 01  17  N"},
    {" 36  44  E", " 37  59  N"},
    {" 21  00  E", " 52  10  N"},
    {" 10  10  E", " 36  48  N"},
    {" 94  38  W", " 39  06  N"},
}};

SignedPosition region_position(int number) {
  // Region 1 is at index 0, and operator[] does not check the range. The rows hold longitude
  // first, while parse_position takes latitude first.
  const Region& entry = region_table[static_cast<std::size_t>(number - 1)];
  return parse_position(entry.latitude, entry.longitude);
}

}  // namespace propagation
