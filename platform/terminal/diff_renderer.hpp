#pragma once
// Turns what the terminal shows into the next frame with as few bytes as it takes: only
// the cells that differ are sent, the cursor is moved only where the next changed cell is
// not where the last one left it, and colours are sent only when they change.

#include <string>

#include "platform/terminal/terminal_frame.hpp"

namespace platform {

// The bytes that make a terminal that shows `shown` show `next`; nullptr for `shown` means
// the terminal's content is unknown (first frame, after a resize): everything is sent.
// Empty when nothing differs.
std::string render_frame(const TerminalFrame* shown, const TerminalFrame& next, bool linux_console);

}  // namespace platform
