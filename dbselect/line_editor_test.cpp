/*
 * Runs the line editor against a virtual console fed with scripted keys, then checks the returned
 * text, the characters on row 9, the bell and the colours. Each case builds an Edit, which first
 * prints the initial text as the editor's caller is expected to.
 */
#include "dbselect/line_editor.hpp"

#include <gtest/gtest.h>

#include "platform/virtual/virtual_console.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using dbselect::EditField;

// The selector's entry field: row 9, the initial key already at column 17, editing from 18.
constexpr EditField name_field{9, 17, 21, dbselect::keep_colour};

struct Edit {
  platform::VirtualConsole console;
  // A start value that no case expects, so a result that edit_line failed to overwrite would show.
  std::string result = "unchanged";

  explicit Edit(std::string_view keys) : console(platform::parse_key_script(keys)) {}
  void run(const std::string& initial = "A", EditField field = name_field) {
    console.locate(9, 17);
    console.print(initial);
    dbselect::edit_line(console, initial, result, 18, field);
  }
  // Columns 17 to 21: the four places of the field and the limit column, which must stay blank.
  std::string field_text() const { return console.row_text(9).substr(16, 5); }
};

TEST(EditLine, EnterEndsTheEntryAndIsNotKept) {
  Edit edit("bc{Enter}");
  edit.run();
  EXPECT_EQ(edit.result, "ABC");
  EXPECT_EQ(edit.field_text(), "ABC  ");
  EXPECT_EQ(edit.console.beep_count(), 0);
}

TEST(EditLine, RightLimitEndsTheEntryWithTheBell) {
  Edit edit("BCDE");
  // B, C and D go to columns 18, 19 and 20, and the column then reaches 21.
  edit.run();
  EXPECT_EQ(edit.result, "ABCD");
  EXPECT_EQ(edit.field_text(), "ABCD ");
  EXPECT_EQ(edit.console.beep_count(), 1);
  EXPECT_EQ(edit.console.keys_left(), 1u);  // the fifth key was never read
}

TEST(EditLine, BackspaceRemovesTheInitialKeyThenBeepsAtTheLeftLimit) {
  // The first backspace goes from column 18 to 17 and empties the text; the second finds the left
  // limit.
  Edit edit("{BS}{BS}X{Enter}");
  edit.run();
  EXPECT_EQ(edit.result, "X");
  EXPECT_EQ(edit.field_text(), "X    ");
  EXPECT_EQ(edit.console.beep_count(), 1);
  // Events 0 and 1 are the two key reads.
  EXPECT_EQ(edit.console.events()[2], "beep");  // after the second backspace
}

TEST(EditLine, EscapeIsKeptAsACharacter) {
  Edit edit("B{Esc}{Enter}");
  edit.run();
  EXPECT_EQ(edit.result, "AB\x1B");
}

TEST(EditLine, ColourOption) {
  struct Case {
    int option;
    int foreground, background;
  };
  // Options 2 and 5 keep the yellow on red set below, which reads back as 14 on 4.
  for (Case c : {Case{0, 7, 0}, Case{1, 7, 1}, Case{2, 14, 4}, Case{5, 14, 4}}) {
    Edit edit("B{Enter}");
    edit.console.color(platform::Colour::yellow, platform::Colour::red);
    edit.run("A", EditField{9, 17, 21, c.option});
    EXPECT_EQ(edit.console.cell(9, 18).foreground, c.foreground) << c.option;
    EXPECT_EQ(edit.console.cell(9, 18).background, c.background) << c.option;
  }
}

}  // namespace
