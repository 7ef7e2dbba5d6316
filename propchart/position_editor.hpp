#pragma once
// Editing the latitude and longitude texts of one site on row 9.

#include <string>
#include <string_view>

#include "platform/console.hpp"

namespace propchart {

// `title` is "Transmitter" or "Receiver   ". Both texts are changed in place (or not);
// row 9 is left blank in 7 on 1 with the cursor at its column 1.
void edit_station_position(platform::Console& console, std::string& latitude,
                           std::string& longitude, std::string_view title);

}  // namespace propchart
