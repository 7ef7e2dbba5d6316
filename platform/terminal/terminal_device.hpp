#pragma once
// The one place that owns the terminal: raw mode, the alternate screen, and putting the
// terminal back on every way out (normal end, exit(), and the signals that end a program).
// The state it restores is global because the signal handler needs it.

#include <string>

namespace platform {

// Standard input and standard output are both a terminal.
bool terminal_attached();

// Saves the terminal's settings (the first time), puts it in raw mode, switches to the
// alternate screen with autowrap off, and installs the handlers that restore it. False,
// with the terminal unchanged, when its settings cannot be read or set (errno says why).
bool take_terminal();

// Puts the terminal back as it was: default colours, cursor shown, autowrap on, the
// shell's screen, the saved settings. Does nothing when the terminal is not taken.
void give_back_terminal();

// The descriptor that becomes readable when the window has changed size (self-pipe fed
// by the SIGWINCH handler), and the call that empties it: true when a change was seen.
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

}  // namespace platform
