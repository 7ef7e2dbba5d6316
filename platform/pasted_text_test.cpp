/*
 * Runs a PasteGate through scripted steps and compares its verdicts, one mark per key, with an
 * expected string. The steps of a case share one gate, so an earlier paste or field affects later
 * keys; each case starts with a new gate.
 */
#include "platform/pasted_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::PasteGate;
using Verdict = PasteGate::Verdict;

// Steps: "[" a paste begins, "]" it ends, "(" a field opens, ")" it closes; any other
// step is a key, whose verdict is written down: "+" passed, "-" dropped, "!" dropped
// with the paste's beep.
std::string verdicts(const std::vector<std::string>& steps) {
  PasteGate gate;
  std::string written;
  for (const std::string& step : steps) {
    if (step == "[") {
      gate.paste_begins();
    } else if (step == "]") {
      gate.paste_ends();
    } else if (step == "(" || step == ")") {
      gate.set_field_open(step == "(");
    } else {
      Verdict verdict = gate.take(step);
      // Only keys add a mark, so the string is as long as the number of keys in the steps.
      written += verdict == Verdict::pass ? '+' : verdict == Verdict::drop ? '-' : '!';
    }
  }
  return written;
}

TEST(PasteGate, PastedTextReachesOnlyAnOpenField) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    std::string verdicts;
  };
  // The cursor key is two bytes, NUL and 72, built from a character list because a C string would
  // end at its NUL.
  const std::string enter = "\r", up{'\0', 72};
  const Case cases[] = {
      {"typed keys", {"q", "2", "(", "y", ")", "s"}, "++++"},
      {"a paste at a menu", {"[", "q", "2", "y", "s", "]", "q"}, "!---+"},
      {"a paste into a field", {"(", "[", "K", "R", "V", "]", ")"}, "+++"},
      {"the field ends mid-paste", {"(", "[", "A", "B", ")", "q", "2", "]", "y"}, "++!-+"},
      {"a control key ends the paste", {"(", "[", "A", enter, "B", "]", "C"}, "+!-+"},
      {"a cursor key too", {"(", "[", up, "A", "]"}, "!-"},
      {"the next field gets none", {"(", "[", "A", ")", "(", "B", "]", "C"}, "+!+"},
      {"each paste beeps once", {"[", "q", "]", "[", "q", "q", "]"}, "!!-"},
      {"Backspace and Delete", {"(", "[", "\b", "\x7F", "]"}, "!-"},
      {"code page 437 letters", {"(", "[", "\x94", "]"}, "+"},
  };
  // In "the field ends mid-paste", A and B pass, ")" starts the refusing, q beeps, 2 goes
  // silently, and y passes after "]".
  for (const Case& c : cases) EXPECT_EQ(verdicts(c.steps), c.verdicts) << c.what;
}

}  // namespace
