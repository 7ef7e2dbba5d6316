#pragma once
// Row 9 of the screen, where WV shows its command prompt: the only row dbimport writes.

#include <string_view>

#include "platform/console.hpp"

namespace dbimport {

constexpr int prompt_row = 9;
// Every text of the program: white on blue.
constexpr int prompt_foreground = 7;
constexpr int prompt_background = 1;

// 80 blanks from column 1.
void clear_prompt_row(platform::Console& console);
// The text at column 1 of the prompt row.
void write_prompt(platform::Console& console, std::string_view text);
// A refusal: the row cleared, the text (cut to the row) with the bell, one second, and the
// row cleared again with the cursor at column 1.
void show_refusal(platform::Console& console, std::string_view text);
// With the cursor hidden: the spinner character of the phase at column 50, then the phase
// moved on (0 to 3), then "# Records:" and the record number at column 60.
void show_progress(platform::Console& console, int& spinner_phase, int record_number);

}  // namespace dbimport
