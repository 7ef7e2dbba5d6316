#pragma once
// The 25-row screen in a window of 24 rows, which most terminal emulators open at: one
// row is left out, and the rows below it move up. The row left out is the lowest that
// carries nothing (all blanks in one background colour), never the cursor's; where every
// row carries something, the row farthest from the cursor, so that what the user types
// into stays in view. When the window has 25 rows again, the whole screen shows.

#include "platform/terminal/terminal_frame.hpp"

namespace platform {

// The row of `frame` (1 to 25) that a 24-row window leaves out.
int left_out_row(const TerminalFrame& frame);

// The frame as a window of `window_rows` rows shows it: itself from 25 rows on, else with
// left_out_row() removed, the cursor moved with its row and `rows` set to 24.
TerminalFrame fold_frame(const TerminalFrame& frame, int window_rows);

}  // namespace platform
