#pragma once
// Row 9 of the screen, where WV shows its command prompt: the only row dbimport writes.

#include <string_view>

#include "common/main_program.hpp"
#include "platform/console.hpp"

namespace dbimport {

// Every text of the program: white on blue.
constexpr platform::Colour prompt_foreground = platform::Colour::white;
constexpr platform::Colour prompt_background = platform::Colour::blue;

// The text at column 1 of the prompt row.
void write_prompt(platform::Console& console, std::string_view text);
// A refusal: the row cleared, the text (cut to the row) with the bell, one second, and the
// row cleared again with the cursor at column 1.
void show_refusal(platform::Console& console, std::string_view text);
// With the cursor hidden: the spinner character of the phase at column 50, then the phase
// moved on (0 to 3), then "# Records:" and the record number at column 60.
void show_progress(platform::Console& console, int& spinner_phase, int record_number);

}  // namespace dbimport
