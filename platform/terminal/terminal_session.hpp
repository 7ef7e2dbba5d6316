#pragma once
// The terminal's life between the programs of the suite, in one place. A program takes the
// terminal at its start (as the program before left it, or anew) and, until it ends, may
// lend it to a child it waits for, pass it on to the program started in its place, or
// give it back to the shell:
//
//   not taken --take--> taken --lend--> lent --take back--> taken
//                         |  \--pass on--> passed on --give back--> given back
//                         \--give back--> given back --take back--> taken
//
// "Passed on" keeps the terminal raw on this program's screen for the next program of the
// suite; should the start fail, it is given back. An event that the state does not allow
// changes nothing. Here too: whether the next program keeps the terminal, the hand-over
// descriptor of a parent that waits for this program, and the notes for the shell (the
// data files that were refused), which are shown once the terminal is the shell's again.

#include <optional>
#include <string>
#include <vector>

#include "platform/disk.hpp"
#include "platform/terminal/screen_handover.hpp"
#include "platform/terminal/terminal_console.hpp"

namespace platform {

enum class TerminalState { not_taken, taken, lent, passed_on, given_back };
enum class TerminalEvent { take, lend, take_back, pass_on, give_back };

// The state after `event`, or nothing when `state` does not allow it.
std::optional<TerminalState> after(TerminalState state, TerminalEvent event);

class TerminalSession {
 public:
  // `disk`: the program's, whose refusals become the notes. `parent_descriptor`: the
  // hand-over of a program that waits for this one (-1: none).
  TerminalSession(TerminalConsole& console, Disk& disk, int parent_descriptor);

  TerminalState state() const { return state_; }

  // Takes the terminal as the program of the suite before left it (raw, on the screen it
  // handed over), or anew. False when it cannot be set up.
  bool take(const std::optional<Handover>& start);
  // The next program keeps the terminal as it is when it is of the suite and no note
  // waits for the shell: the note must be seen.
  bool keeps_terminal_for(const std::string& program_path);
  // What the next program gets: the screen, and with `keep_terminal` the unused keys, the
  // shell's settings and the terminal raw on this screen.
  Handover handover_for_next(bool keep_terminal, bool parent_waits);
  void pass_on();
  void lend();
  // Restores the terminal for the shell, then shows the notes on standard error.
  void give_back();
  // Takes the terminal again after a child has run: as the child handed it back, or anew
  // with `unread` the keys again.
  void take_back(std::optional<Handover> handed_back, std::string unread);
  // At the end: hands the screen back to the parent that waits (unless `may_hand_back` is
  // false or a note waits), or gives the terminal back.
  void finish(bool may_hand_back);

 private:
  // Moves to the state after `event`; false, changing nothing, when it is not allowed.
  bool move(TerminalEvent event);
  // Takes the refusals noted since the last look into the notes; true when any wait.
  bool gather_notes();

  TerminalConsole& console_;
  Disk& disk_;
  TerminalState state_ = TerminalState::not_taken;
  int parent_descriptor_;
  // The parent adopted the terminal for this program and takes the final screen back.
  bool hand_back_at_end_ = false;
  std::vector<std::string> notes_;
};

}  // namespace platform
