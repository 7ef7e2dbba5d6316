/*
 * Carries out the changes of terminal ownership as a table-driven state machine. Each operation
 * first asks the table whether its event is allowed and does nothing to the terminal if not; only
 * then do the console and the device functions act. Refused data files collect as notes, which
 * keep the terminal from being passed on or handed back until the shell's screen can show them.
 */
#include "platform/terminal/terminal_session.hpp"

#include <cerrno>
#include <cstdio>

#include "platform/terminal/terminal_device.hpp"

namespace platform {
namespace {

struct Transition {
  TerminalState from;
  TerminalEvent event;
  TerminalState to;
};

// The diagram at the top of the header, as data.
constexpr Transition transitions[] = {
    {TerminalState::not_taken, TerminalEvent::take, TerminalState::taken},
    {TerminalState::taken, TerminalEvent::lend, TerminalState::lent},
    {TerminalState::lent, TerminalEvent::take_back, TerminalState::taken},
    {TerminalState::taken, TerminalEvent::pass_on, TerminalState::passed_on},
    {TerminalState::taken, TerminalEvent::give_back, TerminalState::given_back},
    {TerminalState::passed_on, TerminalEvent::give_back, TerminalState::given_back},
    {TerminalState::given_back, TerminalEvent::take_back, TerminalState::taken},
};

}  // namespace

// Pairs absent from the table are refused: a second give_back, for instance, finds no row from
// given_back.
std::optional<TerminalState> after(TerminalState state, TerminalEvent event) {
  for (const Transition& each : transitions) {
    if (each.from == state && each.event == event) return each.to;
  }
  return std::nullopt;
}

TerminalSession::TerminalSession(TerminalConsole& console, Disk& disk, int parent_descriptor)
    : console_(console), disk_(disk), parent_descriptor_(parent_descriptor) {}

bool TerminalSession::move(TerminalEvent event) {
  std::optional<TerminalState> next = after(state_, event);
  if (next) state_ = *next;
  return next.has_value();
}

bool TerminalSession::take(const std::optional<Handover>& start) {
  // Checked before the device is touched; the state itself moves only once the terminal is really
  // held, so a failed take leaves it not_taken.
  if (!after(state_, TerminalEvent::take)) return false;
  // If the settings cannot be adopted, the terminal is taken anew and hand_back_at_end_ stays
  // false, so the end gives it back to the shell.
  if (start && start->terminal_kept && adopt_terminal(start->shell_settings)) {
    hand_back_at_end_ = start->parent_waits;
    if (start->screen_shown) console_.trust_shown_screen();
  } else if (!take_terminal()) {
    return false;
  }
  return move(TerminalEvent::take);
}

// Refusals are moved out of the disk, so notes_ must keep them until give_back prints them.
bool TerminalSession::gather_notes() {
  for (std::string& refused : disk_.take_refused()) notes_.push_back(std::move(refused));
  return !notes_.empty();
}

bool TerminalSession::keeps_terminal_for(const std::string& program_path) {
  return reads_handover(program_path) && !gather_notes();
}

Handover TerminalSession::handover_for_next(bool keep_terminal, bool parent_waits) {
  Handover handover = console_.screen_for_next(keep_terminal);
  // The next program can restore the shell's terminal only from these settings, since it finds the
  // terminal already raw.
  if (keep_terminal) handover.shell_settings = terminal_shell_settings();
  handover.parent_waits = parent_waits;
  return handover;
}

void TerminalSession::pass_on() {
  if (move(TerminalEvent::pass_on)) console_.leave_terminal();
}

void TerminalSession::lend() {
  if (!move(TerminalEvent::lend)) return;
  console_.leave_terminal();
  lend_terminal();
}

void TerminalSession::give_back() {
  // Callers may repeat this: after a failed start in place the second call restores a passed-on
  // terminal, or stops here if it was already given back.
  if (!move(TerminalEvent::give_back)) return;
  console_.leave_terminal();
  give_back_terminal();
  // Notes are printed after the terminal is restored, or they would land on the alternate screen.
  gather_notes();
  for (const std::string& note : notes_) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, note.c_str());
  }
  notes_.clear();
}

// Keys the child left unused replace `unread`, which counts only when the terminal is taken anew.
void TerminalSession::take_back(std::optional<Handover> handed_back, std::string unread) {
  if (!move(TerminalEvent::take_back)) return;
  if (handed_back && handed_back->terminal_kept) {
    // The child left the terminal raw on its final screen, with the keys it did not use.
    adopt_lent_terminal();
    console_.draw_anew(handed_back->screen_shown ? &handed_back->screen : nullptr,
                       std::move(handed_back->unread_input));
    return;
  }
  take_terminal();
  console_.draw_anew(nullptr, std::move(unread));
}

void TerminalSession::finish(bool may_hand_back) {
  // hand_back comes last in the condition because it has an effect: nothing is sent while a note
  // waits. If it fails, the terminal goes to the shell.
  if (hand_back_at_end_ && may_hand_back && !gather_notes() &&
      hand_back(parent_descriptor_, handover_for_next(true, false))) {
    // Marked as lent, the terminal is not restored as this program ends, so the parent finds it
    // raw.
    lend();
    return;
  }
  give_back();
}

}  // namespace platform
