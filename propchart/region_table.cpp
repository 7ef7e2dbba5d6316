#include "propchart/region_table.hpp"

namespace propchart {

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
