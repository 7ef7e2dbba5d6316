/*
 * Passes each drawing call straight to one Screen member, which holds the cells, the pixels, the
 * cursor and the mode, so what was drawn is read back through screen(). Only the date and the time
 * come from elsewhere, through local_date() and system_utc_now().
 */
#include "platform/memory_console.hpp"

#include "platform/clock.hpp"
#include "platform/local_date.hpp"

namespace platform {

void MemoryConsole::cls() { screen_.cls(); }

void MemoryConsole::color(Colour foreground, Colour background) {
  screen_.color(foreground, background);
}

void MemoryConsole::locate(int row, int column) { screen_.locate(row, column); }

// Only sets a flag; the cells and the cursor position stay as they are.
void MemoryConsole::show_cursor(bool visible) { screen_.cursor_visible = visible; }

void MemoryConsole::print(std::string_view text) { screen_.print(text); }

void MemoryConsole::print_line(std::string_view text) { screen_.print_line(text); }

void MemoryConsole::screen_text() { screen_.screen_text(); }

void MemoryConsole::screen_graphics() { screen_.screen_graphics(); }

void MemoryConsole::line(int x1, int y1, int x2, int y2, std::uint16_t style) {
  screen_.line(x1, y1, x2, y2, style);
}

std::string MemoryConsole::system_date() { return local_date(); }

UtcTime MemoryConsole::utc_now() { return system_utc_now(); }

}  // namespace platform
