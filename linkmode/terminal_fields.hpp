#pragma once
// The three terminal settings, each edited on row 9: the alternative terminal mode, the
// time delay and the control signals. Enter on an empty entry keeps a value, but only a
// value that the field accepts.

#include <cstdint>
#include <string>

#include "platform/console.hpp"

namespace linkmode {

constexpr int entry_column = 16;
constexpr std::int16_t highest_alt_mode = 24;
constexpr std::int16_t highest_time_delay = 9;
constexpr int ctrl_signals_width = 20;

// Digits only; a value above 24, typed or stored, is refused with the bell and asked again.
void edit_alt_mode(platform::Console& console, std::int16_t& alt_mode);
// Every key typed replaces the entry and is shown; only a digit is taken. A value of 10 or
// more (only a stored one can be) is refused with the bell and asked again.
void edit_time_delay(platform::Console& console, std::int16_t& time_delay);
// Free text of up to 20 characters; the twentieth ends the entry. In colour 1 on 7; the
// colour is 7 on 1 again afterwards.
void edit_ctrl_signals(platform::Console& console, std::string& ctrl_signals);

}  // namespace linkmode
