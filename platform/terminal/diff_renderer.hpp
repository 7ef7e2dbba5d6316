#pragma once
// Turns what the terminal shows into the next frame with as few bytes as it takes: only
// the cells that differ are sent, the cursor is moved only where the next changed cell is
// not where the last one left it (by the shortest of the moves), colours are sent only
// when they change, and a run of one character in one colour goes out as that character
// repeated (REP) or, for blanks, erased (ECH) where the terminal is known to do so.

#include <string>
#include <string_view>

#include "platform/terminal/terminal_frame.hpp"

namespace platform {

// What the terminal does beyond the sequences every terminal knows.
struct TerminalTraits {
  bool linux_console = false;     // bright colours only as bold and blink
  bool erases_in_colour = false;  // ECH blanks in the current background (BCE)
  bool repeats = false;           // REP repeats the last ASCII character written
};

// The traits of the terminal that TERM names. Conservative: REP for xterm, whose terminfo
// entries offer it to every curses program (and so every terminal that calls itself
// xterm must do it), and tmux, which does it although its terminfo entry does not say so;
// both repeat ASCII characters, but tmux (3.3) repeats nothing after a character of more
// than one byte, so REP is used for ASCII glyphs only. ECH in the background colour on the
// Linux console. tmux blanks erased cells without their foreground, so where REP is there
// it writes the blanks of a run instead.
TerminalTraits terminal_traits(std::string_view term);

// The bytes that make a terminal that shows `shown` show `next`; nullptr for `shown` means
// the terminal's content is unknown (first frame, after a resize): everything is sent.
// Empty when nothing differs.
std::string render_frame(const TerminalFrame* shown, const TerminalFrame& next,
                         const TerminalTraits& traits);

}  // namespace platform
