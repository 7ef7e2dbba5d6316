#include "propchart/dialogs.hpp"

namespace propchart {

void date_dialog(platform::Console&, std::string&) {}
void flux_dialog(platform::Console&, std::string&, float&) {}
void station_dialog(platform::Console&, std::string&) {}
bool plot_dialog(platform::Console&, const std::string&, const std::string&, const std::string&,
                 const std::string&, const std::string&, float&, std::int16_t&) {
  return false;
}

}  // namespace propchart
