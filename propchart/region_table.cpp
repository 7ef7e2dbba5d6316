/*
 * Places the sixteen region labels in two columns of eight, from columns 1 and 41 on rows 16 to
 * 23, and ties each list position to a region number.
 */
#include "propchart/region_table.hpp"

namespace propchart {

// List position and region number differ: index 0 carries region 16, index 1 region 1.
const std::array<RegionListEntry, 16> region_list = {{
    {16, 1, "N. AMERICA (Kansas)   ", 16},
    {17, 1, "C. AMERICA (Belize)   ", 1},
    {18, 1, "S. AMERICA (Brasila)  ", 2},
    {19, 1, "SCAND. (Stockholm)    ", 4},
    {20, 1, "N. EUROPE (Warsaw)    ", 14},
    {21, 1, "S. EUROPE (Athens)    ", 13},
    {22, 1, "W. EUROPE (London)    ", 3},
    {23, 1, "E. EUROPE (Moscow)    ", 5},
    {16, 41, "N.AF. (Tunis)         ", 15},
    {17, 41, "C. AFRICA (Zaire)     ", 7},
    {18, 41, "S.AF.(Johannesburg)   ", 8},
    {19, 41, "MID. EAST (Kuwait)    ", 6},
    {20, 41, "INDIA (New Delhi)     ", 9},
    {21, 41, "SE ASIA (Singapore)   ", 12},
    {22, 41, "FAR EAST (Tokyo)      ", 10},
    {23, 41, "AUSTRALIA (Melbourne) ", 11},
}};

}  // namespace propchart
