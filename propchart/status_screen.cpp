#include "propchart/status_screen.hpp"

namespace propchart {

void draw_status_frame(platform::Console&, std::int16_t) {}

void show_status_values(platform::Console& console, const ReceiverStatus&, std::int16_t) {
  console.color(7, 1);
}

void draw_large_frequency(platform::Console&, std::string_view) {}

}  // namespace propchart
