/*
 * Checks the terminal's transitions as whole runs rather than as single pairs of state and event.
 * Each run starts at not_taken and feeds its events one by one to platform::after, which gives the
 * next state or nullopt for a refusal. The state reached is carried into the next step, so an
 * event listed after a refusal is judged from the state before that refusal.
 */
#include "platform/terminal/terminal_session.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::TerminalEvent;
using platform::TerminalState;
using Event = TerminalEvent;
using State = TerminalState;

// The state after each event of a run from the start, nullopt for an event that run
// must refuse (the state then stays as it was).
struct SessionRun {
  // Printed with the step when an expectation fails, so it must tell the runs apart.
  const char* what;
  std::vector<std::pair<Event, std::optional<State>>> steps;
};

// give_back is accepted from taken and from passed_on but refused from lent; take_back is accepted
// from lent and from given_back but refused from taken and passed_on.
const SessionRun runs[] = {
    {"a program on its own", {{Event::take, State::taken}, {Event::give_back, State::given_back}}},
    {"starts the next program of the suite in its place",
     {{Event::take, State::taken}, {Event::pass_on, State::passed_on}}},
    {"the start in its place fails",
     {{Event::take, State::taken},
      {Event::pass_on, State::passed_on},
      {Event::give_back, State::given_back}}},
    {"runs a child of the suite and waits",
     {{Event::take, State::taken},
      {Event::lend, State::lent},
      {Event::take_back, State::taken},
      {Event::give_back, State::given_back}}},
    {"runs a program not of the suite and waits",
     {{Event::take, State::taken},
      {Event::give_back, State::given_back},
      {Event::take_back, State::taken}}},
    {"hands its screen back to the parent at its end",
     {{Event::take, State::taken}, {Event::lend, State::lent}}},
    {"nothing before the terminal is taken",
     {{Event::give_back, std::nullopt},
      {Event::lend, std::nullopt},
      {Event::pass_on, std::nullopt},
      {Event::take_back, std::nullopt},
      {Event::take, State::taken}}},
    {"taken once, given back once",
     {{Event::take, State::taken},
      {Event::take, std::nullopt},
      {Event::take_back, std::nullopt},
      {Event::give_back, State::given_back},
      {Event::give_back, std::nullopt},
      {Event::pass_on, std::nullopt},
      {Event::lend, std::nullopt}}},
    {"a lent terminal is neither passed on, lent again nor given back",
     {{Event::take, State::taken},
      {Event::lend, State::lent},
      {Event::pass_on, std::nullopt},
      {Event::lend, std::nullopt},
      {Event::give_back, std::nullopt},
      {Event::take_back, State::taken}}},
    {"a terminal passed on is only given back",
     {{Event::take, State::taken},
      {Event::pass_on, State::passed_on},
      {Event::lend, std::nullopt},
      {Event::take_back, std::nullopt},
      {Event::pass_on, std::nullopt},
      {Event::give_back, State::given_back}}},
};

TEST(TerminalSession, TransitionsFollowTheDiagram) {
  for (const SessionRun& run : runs) {
    State state = State::not_taken;
    // Counts from 0: "step 2" in a failure is the third event of the run.
    int step = 0;
    for (auto [event, expected] : run.steps) {
      std::optional<State> next = platform::after(state, event);
      EXPECT_EQ(next, expected) << run.what << ", step " << step;
      // In the lent run three refusals follow each other, and take_back still has to find lent.
      if (next) state = *next;
      ++step;
    }
  }
}

}  // namespace
