#include "propchart/position_editor.hpp"

namespace propchart {

void edit_station_position(platform::Console&, std::string&, std::string&, std::string_view) {}

}  // namespace propchart
