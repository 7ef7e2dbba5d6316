#pragma once
// The screen a program of the suite leaves is the screen the next one starts on, as under
// DOS. Before it starts another program, a program writes its final screen (cells,
// cursor, colours, mode, and in graphics mode the surface) to a memory file whose
// descriptor the next program inherits, and names the descriptor in the environment;
// a program of the suite that finds it at its start loads that screen and closes it.
// With the screen go the keys that were typed but not yet used, and, when the terminal
// stays raw on the program's own screen between the two (no flash of the shell's screen),
// the shell's terminal settings for the very end. A program that WV waits for hands its
// final screen and unused keys back the same way.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/environment.hpp"
#include "platform/screen.hpp"

namespace platform {

constexpr const char* handover_memory_file_name = "suite-screen";

std::vector<std::uint8_t> encode_screen(const Screen& screen);
// nullopt when the bytes are no screen of this form.
std::optional<Screen> decode_screen(std::span<const std::uint8_t> bytes);

struct Handover {
  Screen screen;
  // Keys typed but not used yet, as the terminal sent them: the next program reads them
  // before anything else.
  std::string unread_input;
  // The terminal is raw on the alternate screen; the settings to restore at the end are
  // `shell_settings` (empty when the terminal was given back).
  bool terminal_kept = false;
  std::vector<std::uint8_t> shell_settings;
  // The terminal shows `screen` exactly, so the next program need not draw it again.
  bool screen_shown = false;
  // The program that hands over waits for the next one to end and takes its final
  // screen back (WV running linkmode); set on what the waiting one hands over.
  bool parent_waits = false;
  // Set on what a program hands back to the one that waits for it.
  bool handed_back = false;
};

std::vector<std::uint8_t> encode_handover(const Handover& handover);
// nullopt when the bytes are no hand-over of this form.
std::optional<Handover> decode_handover(std::span<const std::uint8_t> bytes);

// True when the program file is built with this hand-over (its binary holds the mark of
// the hand-over's form): a program of the suite, which takes the terminal as it is. A
// program not of the suite (a real WV, a script) holds no such mark.
bool reads_handover(const std::string& program_path);

// Writes the hand-over to a new memory file, inherited across exec, and names its
// descriptor in the environment. False, with nothing left behind, when it cannot.
bool hand_over(const Handover& handover);
// Closes the hand-over descriptor named in the environment and removes the name (a start
// that failed, or a child that has ended).
void cancel_handover();
// The hand-over named in the environment, if there is a valid one; the descriptor is
// closed and the name removed either way, so that no later program finds them. When the
// one that handed over waits (`parent_waits`), the descriptor is kept, closed on exec,
// as `parent_descriptor` for hand_back().
struct TakenHandover {
  std::optional<Handover> handover;
  int parent_descriptor = -1;
};
TakenHandover take_handover();
// Writes what a program ends with over the hand-over it took from the one waiting for it,
// and closes it (the descriptor becomes -1). False when there is none to write to.
bool hand_back(int& parent_descriptor, Handover handover);
// What the program waited for handed back (after it has ended), if it did; the
// descriptor is closed and the name removed either way.
std::optional<Handover> take_hand_back();

}  // namespace platform
