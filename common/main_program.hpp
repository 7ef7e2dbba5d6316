#pragma once
// What the programs of the suite share with their main program WV: its name (propchart,
// dbimport and dbselect start it in their place when they end), and the row where WV shows
// its command prompt, on which every program asks its questions.

#include <string_view>

namespace common {

constexpr std::string_view main_program = "WV";
constexpr int command_row = 9;

}  // namespace common
