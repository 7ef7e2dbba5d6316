#pragma once
// Rows 1 to 8 of propchart's screen: the receiver status in one of two layouts.

#include <cstdint>
#include <string_view>

#include "platform/console.hpp"
#include "propchart/status_decoder.hpp"

namespace propchart {

// display_mode 1 is the large-digit layout, any other value the banner layout.
void draw_status_frame(platform::Console& console, std::int16_t display_mode);
// Leaves the colours at 7 on 1 for the menu that follows.
void show_status_values(platform::Console& console, const ReceiverStatus& status,
                        std::int16_t display_mode);
void draw_large_frequency(platform::Console& console, std::string_view frequency);

}  // namespace propchart
