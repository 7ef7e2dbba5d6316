/*
 * Runs three one-line editors on the command row of a console, each writing its result through a
 * reference to the caller's setting. An editor draws the label and the stored value, puts the
 * cursor on the entry column and collects keys into a string. For the two numbers an inner loop
 * reads the keys, and an outer loop checks the number and asks again. The cursor column, not the
 * string, decides whether a backspace has anything to erase.
 */
#include "linkmode/terminal_fields.hpp"

#include <string_view>

#include "common/fixed_text.hpp"
#include "common/main_program.hpp"
#include "common/numbers.hpp"

namespace linkmode {

using common::command_row;
using platform::blank_row;
using platform::Colour;

namespace {

// The number labels have 14 characters and the signals label 15, because a formatted number such
// as " 5" brings its own leading blank; its digits and the signals text then both start in column
// 16.
constexpr std::string_view alt_mode_label = "Alt.Term Mode=";
constexpr std::string_view time_delay_label = "Time Delay  = ";
constexpr std::string_view ctrl_signals_label = "Ctrl Signals = ";
constexpr std::string_view delay_digits = "0123456789";

bool is_digit_key(const std::string& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

// A backspace: at the entry's first column only the bell; otherwise the character left of
// the cursor is blanked and the entry loses its last character. True when one was erased.
bool erase_left(platform::Console& console, std::string& entry) {
  if (console.cursor_column() == entry_column) {
    console.beep();
    return false;
  }
  int column = console.cursor_column() - 1;
  console.locate(command_row, column);
  // The delay field can show more characters than its entry holds: after the keys 1 and 2 the
  // entry is "2", so the second backspace finds it empty and must not pop.
  if (!entry.empty()) entry.pop_back();
  console.print(" ");
  console.locate(command_row, column);
  return true;
}

void show_field(platform::Console& console, std::string_view label, std::string_view value) {
  console.locate(command_row, 1);
  console.print(std::string(label) + std::string(value));
  console.locate(command_row, entry_column);
}

std::string number_text(std::int16_t value) { return common::format_number(value); }

// Keys of the mode field until Enter; the first digit clears the old value from the screen.
std::string read_mode_entry(platform::Console& console) {
  platform::TextField field(console);
  std::string entry;
  while (true) {
    std::string key = console.wait_key();
    if (platform::is_key(key, platform::key_enter)) return entry;
    if (platform::is_key(key, platform::key_backspace)) {
      erase_left(console, entry);
    } else if (is_digit_key(key)) {
      if (entry.empty()) {
        console.locate(command_row, entry_column);
        console.print("   ");
        console.locate(command_row, entry_column);
      }
      entry += key;
      console.print(key);
    } else {
      console.beep();
    }
  }
}

// Keys of the delay field until Enter gives an entry found in "0123456789".
std::string read_delay_entry(platform::Console& console, std::int16_t time_delay) {
  platform::TextField field(console);
  std::string entry;
  while (true) {
    std::string key = console.wait_key();
    if (platform::is_key(key, platform::key_backspace)) {
      erase_left(console, entry);
    } else if (platform::is_key(key, platform::key_enter)) {
      if (entry.empty()) entry = std::to_string(time_delay);
      // This is a substring search, so a stored 12 passes here and is refused by the caller's
      // limit, while a stored 10 or -1 gets the bell here.
      if (delay_digits.find(entry) != std::string_view::npos) return entry;
      console.beep();
    } else {
      entry = key;
      console.print(key);
    }
  }
}

}  // namespace

void edit_alt_mode(platform::Console& console, std::int16_t& alt_mode) {
  while (true) {
    blank_row(console, command_row);
    show_field(console, alt_mode_label, number_text(alt_mode));
    std::string entry = read_mode_entry(console);
    if (entry.empty()) entry = std::to_string(alt_mode);
    float value = common::numeric_value(entry);
    // The limit is checked on the float before narrowing, so a long run of digits cannot overflow
    // the 16-bit setting, and a refused value leaves alt_mode as it was.
    if (value <= highest_alt_mode) {
      alt_mode = static_cast<std::int16_t>(value);
      blank_row(console, command_row);
      return;
    }
    console.beep();
    console.locate(command_row, entry_column);
    console.print("  ");
  }
}

void edit_time_delay(platform::Console& console, std::int16_t& time_delay) {
  while (true) {
    console.show_cursor(true);
    show_field(console, time_delay_label, number_text(time_delay));
    std::string entry = read_delay_entry(console, time_delay);
    console.locate(command_row, entry_column - 1);
    console.print("  ");
    // The value is stored before the limit is checked, so a refused one is what the next round
    // shows.
    time_delay = static_cast<std::int16_t>(common::numeric_value(entry));
    blank_row(console, command_row);
    if (time_delay <= highest_time_delay) return;
    console.beep();
  }
}

void edit_ctrl_signals(platform::Console& console, std::string& ctrl_signals) {
  console.color(Colour::blue, Colour::white);
  blank_row(console, command_row);
  show_field(console, ctrl_signals_label, common::fixed_text(ctrl_signals, ctrl_signals_width));
  std::string entry;
  int count = 1;
  platform::TextField field(console);
  // count is one more than the characters kept, so the loop ends when it reaches 21.
  while (count <= ctrl_signals_width) {
    std::string key = console.wait_key();
    if (platform::is_key(key, platform::key_enter)) break;
    if (platform::is_key(key, platform::key_backspace)) {
      if (erase_left(console, entry)) --count;
    } else {
      entry += key;
      ++count;
      console.print(key);
    }
  }
  if (!entry.empty()) ctrl_signals = common::fixed_text(entry, ctrl_signals_width);
  // The colours change before the row is blanked, so that the emptied row is white on blue.
  console.color(Colour::white, Colour::blue);
  blank_row(console, command_row);
}

}  // namespace linkmode
