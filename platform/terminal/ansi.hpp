#pragma once
// The escape sequences the terminal backend sends, each by its name. Only sequences that
// every terminal of the last decades knows (xterm, the Linux console, tmux, screen), but
// for ECH and REP, which are sent only to the terminals known to do them.

#include <string>
#include <string_view>

namespace platform::ansi {

constexpr std::string_view alternate_screen_enter = "\x1B[?1049h";
constexpr std::string_view alternate_screen_leave = "\x1B[?1049l";
constexpr std::string_view autowrap_off = "\x1B[?7l";  // writing the last column never scrolls
constexpr std::string_view autowrap_on = "\x1B[?7h";
constexpr std::string_view cursor_hide = "\x1B[?25l";
constexpr std::string_view cursor_show = "\x1B[?25h";
constexpr std::string_view attributes_reset = "\x1B[0m";
constexpr std::string_view screen_clear = "\x1B[2J";
constexpr std::string_view bell = "\x07";

// What every way out of a program sends: default colours, cursor shown, autowrap on,
// pastes unmarked again, the shell's screen back.
constexpr std::string_view restore =
    "\x1B[0m"
    "\x1B[?25h"
    "\x1B[?7h"
    "\x1B[?2004l"
    "\x1B[?1049l";

constexpr std::string_view next_line = "\r\n";  // CR LF: column 1 of the next row

// What taking the terminal sends: the program's own screen, autowrap off, and pasted
// text marked (bracketed paste), so that a paste is never taken for typed keys.
constexpr std::string_view enter =
    "\x1B[?1049h"
    "\x1B[?7l"
    "\x1B[?2004h";

// XTWINOPS 8: asks the terminal to make its window 25 rows of 80 columns (many do, some
// only when allowed; the answer is a new window size, or nothing).
constexpr std::string_view window_size_request = "\x1B[8;25;80t";

// CUP: the cursor to a row and column counted from 1.
std::string cursor_to(int row, int column);
// CUF: the cursor `count` columns to the right.
std::string cursor_forward(int count);
// ECH: `count` cells from the cursor blanked in the current colours (on a terminal that
// erases in the current background); the cursor stays.
std::string erase_characters(int count);
// REP: the character just written `count` more times.
std::string repeat_last(int count);
// OSC 2: the window title.
std::string title(std::string_view text);

// The ANSI colour (0-7) of a DOS colour's base: the two palettes order red and blue the
// other way round (DOS 1 is blue, ANSI 1 is red).
int ansi_base_colour(int dos_colour);
// SGR for a cell's two DOS colours (0-15). Bright colours are SGR 90-97 and 100-107; on the
// Linux console, which lacks them, bold gives the bright foreground and blink the bright
// background, as that console shows them.
std::string colours(int foreground, int background, bool linux_console);

}  // namespace platform::ansi
