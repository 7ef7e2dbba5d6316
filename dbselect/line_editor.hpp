#pragma once
// The line editor of the selector's prompt: typed characters go into a result text until
// Enter, or until the right limit column is reached.

#include <string>

#include "platform/console.hpp"

namespace dbselect {

// How edit_line colours what it writes: 0 gives 7 on 0, 1 gives 7 on 1, any other value
// leaves the current colour. dbselect uses 2.
constexpr int keep_colour = 2;

struct EditField {
  int row = 0;
  int left_limit = 0;   // a backspace in this column only beeps
  int right_limit = 0;  // reaching it ends the entry with the bell
  int colour_option = keep_colour;
};

// Sets `result` to `initial` and edits it from `column` on. Keys are upper-cased; Enter
// ends the entry and is not kept; every other key, Esc included, is kept and written.
void edit_line(platform::Console& console, const std::string& initial, std::string& result,
               int column, const EditField& field);

}  // namespace dbselect
