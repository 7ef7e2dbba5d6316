#pragma once
// The one place that owns the terminal: raw mode, the alternate screen, and putting the
// terminal back on every way out (normal end, exit(), and the signals that end a program),
// for a stop (Ctrl-Z) and after it. The state it restores is global because the signal
// handlers need it. When the terminal changes hands between programs is decided by the
// terminal's session (terminal_session.hpp), which calls the operations here.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Standard input and standard output are both a terminal.
bool terminal_attached();

// Saves the terminal's settings (the first time), puts it in raw mode, switches to the
// alternate screen with autowrap off, and installs the handlers that restore it. False,
// with the terminal unchanged, when its settings cannot be read or set (errno says why).
bool take_terminal();

// Takes a terminal that the suite program before left raw on the alternate screen, as it
// is: nothing is sent. `shell_settings` (from that program's terminal_shell_settings())
// are what the end restores. False, with nothing changed, when they are no settings of
// this build; the caller then takes the terminal the usual way.
bool adopt_terminal(std::span<const std::uint8_t> shell_settings);

// The settings the shell had, as bytes for the next program of the suite.
std::vector<std::uint8_t> terminal_shell_settings();

// Puts the terminal back as it was: default colours, cursor shown, autowrap on, the
// shell's screen, the saved settings. Does nothing when the terminal is not taken.
void give_back_terminal();

// Another program of the suite runs on the terminal as it is (raw, alternate screen) and
// this one waits: until the terminal is taken back, this program neither restores nor
// takes it on a signal or a stop. adopt_lent_terminal() takes it back as the child left it.
void lend_terminal();
void adopt_lent_terminal();

// The descriptor that becomes readable when the screen must be drawn again in full: the
// window has changed size (SIGWINCH) or the program goes on after a stop (SIGCONT). A
// self-pipe fed by the handlers; take_window_changes() empties it and is true when
// something came.
int window_change_descriptor();
bool take_window_changes();

struct WindowSize {
  int rows = 0, columns = 0;
  int width_pixels = 0, height_pixels = 0;  // 0 where the terminal does not say
};
// The size of the terminal on standard output; 0 x 0 when it cannot be read.
WindowSize window_size();

// While another program runs on the terminal (WV's child), Ctrl-C and Ctrl-\ are its own:
// this program ignores them, as system() does, and takes them back afterwards.
void ignore_interrupts(bool ignore);

// "Terminal is 60x20; this program needs 80x25."
std::string size_message(WindowSize size);
// The way out, shown below it.
constexpr const char* size_advice = "Make the window at least 80x25, or press Ctrl-C to leave.";

}  // namespace platform
