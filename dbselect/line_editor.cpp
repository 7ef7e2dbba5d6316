/*
 * Reads keys one at a time into a text and echoes them on one console row, moving the text and the
 * cursor column together. The loop ends on Enter or once the column reaches the right limit.
 */
#include "dbselect/line_editor.hpp"

#include "platform/text.hpp"

namespace dbselect {
namespace {

void set_typing_colour(platform::Console& console, int colour_option) {
  if (colour_option == 0) console.color(platform::Colour::white, platform::Colour::black);
  if (colour_option == 1) console.color(platform::Colour::white, platform::Colour::blue);
}

// Drops the last character and blanks the column left of the cursor.
void erase_left(platform::Console& console, std::string& result, int& column, int row) {
  --column;
  console.locate(row, column);
  // The text can be empty here when the caller's start column lies right of the left limit, and
  // pop_back on an empty string is undefined.
  if (!result.empty()) result.pop_back();
  console.print(" ");
  console.locate(row, column);
}

}  // namespace

void edit_line(platform::Console& console, const std::string& initial, std::string& result,
               int column, const EditField& field) {
  platform::TextField text_field(console);
  result = initial;
  while (true) {
    console.locate(field.row, column);
    std::string key = platform::upper_case(console.wait_key());
    if (platform::is_key(key, platform::key_backspace)) {
      if (column == field.left_limit) {
        console.beep();
      } else {
        erase_left(console, result, column, field.row);
      }
      continue;
    }
    if (platform::is_key(key, platform::key_enter)) return;
    result += key;
    set_typing_colour(console, field.colour_option);
    console.locate(field.row, column);
    console.print(key);
    ++column;
    // With limits 17 and 21, characters fill columns 17 to 20; the fourth moves the column to 21
    // and ends the entry.
    if (column == field.right_limit) {
      console.beep();
      return;
    }
  }
}

}  // namespace dbselect
