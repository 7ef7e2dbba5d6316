/*
 * Checks the terminal type and character set decisions against tables of literal inputs, and the
 * refusal message against its text. The values go in as arguments, so no test reads or changes the
 * process environment, and the tests share no state and can run in any order.
 */
#include "platform/terminal/terminal_capabilities.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TerminalType, CursorAddressing) {
  struct Case {
    const char* term;
    bool usable;
  };
  // "dumbterm" is usable while "dumb-emacs-ansi" is not, so neither a bare prefix test for "dumb"
  // nor equality with it alone satisfies both rows.
  const Case cases[] = {
      {nullptr, false},         {"", false},         {"dumb", false},
      {"unknown", false},       {"emacs", false},    {"dumb-emacs-ansi", false},
      {"printer", false},       {"glasstty", false}, {"xterm", true},
      {"xterm-256color", true}, {"screen", true},    {"tmux-256color", true},
      {"linux", true},          {"vt100", true},     {"dumbterm", true},
      {"rxvt-unicode", true},
  };
  for (const Case& c : cases) {
    // EXPECT_EQ lets the loop go on after a failure, so one run reports every wrong row; "(unset)"
    // tells the null row from the empty one.
    EXPECT_EQ(platform::has_cursor_addressing(c.term), c.usable) << (c.term ? c.term : "(unset)");
  }
}

TEST(TerminalType, MessageNamesTheType) {
  EXPECT_EQ(platform::unusable_terminal_message("dumb"),
            "cannot run on the terminal type \"dumb\": it cannot place the cursor (run it in a "
            "terminal such as xterm, or set TERM to the terminal's real type)");
  EXPECT_NE(platform::unusable_terminal_message(nullptr).find("TERM is not set"),
            std::string::npos);
  // An empty TERM must be reported like a null one, not as a type with the name "".
  EXPECT_NE(platform::unusable_terminal_message("").find("TERM is not set"), std::string::npos);
}

TEST(TerminalCharacterSet, FollowsTheLocaleAsTheCLibraryTakesIt) {
  struct Case {
    // "1" wins even over LC_ALL "C", and "0" over a UTF-8 LANG; "yes" with LANG "C" stays false,
    // so not every non-empty value forces UTF-8.
    const char* force;
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    bool utf8;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, false},  // the C locale
      {nullptr, nullptr, nullptr, "en_US.UTF-8", true},
      {nullptr, nullptr, nullptr, "de_DE.utf8", true},
      {nullptr, nullptr, nullptr, "C.UTF-8", true},
      {nullptr, nullptr, nullptr, "sr_RS.UTF-8@latin", true},
      {nullptr, nullptr, nullptr, "C", false},
      {nullptr, nullptr, nullptr, "POSIX", false},
      {nullptr, nullptr, nullptr, "de_DE.ISO-8859-1", false},
      {nullptr, nullptr, nullptr, "en_US", false},  // Latin-1 by default
      {nullptr, "C", nullptr, "en_US.UTF-8", false},
      {nullptr, "", nullptr, "en_US.UTF-8", true},  // an empty variable counts as unset
      {nullptr, nullptr, "C", "en_US.UTF-8", false},
      {nullptr, nullptr, "en_GB.UTF-8", "C", true},
      {nullptr, "fr_FR.UTF-8", "C", "C", true},
      {"1", "C", nullptr, nullptr, true},
      {"1", nullptr, nullptr, "de_DE.ISO-8859-15", true},
      {"0", nullptr, nullptr, "en_US.UTF-8", false},
      {"yes", nullptr, nullptr, "C", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::shows_utf8(c.force, c.lc_all, c.lc_ctype, c.lang), c.utf8)
        << (c.force ? c.force : "-") << " " << (c.lc_all ? c.lc_all : "-") << " "
        << (c.lc_ctype ? c.lc_ctype : "-") << " " << (c.lang ? c.lang : "-");
  }
}

}  // namespace
