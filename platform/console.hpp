#pragma once
// What a program may do with the screen, the keyboard, the speaker and the clock.
// Both backends (a Linux terminal, and the virtual machine of the tests) implement it;
// nothing above platform/ knows which one runs.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.hpp"

namespace platform {

constexpr int text_rows = 25;
constexpr int text_columns = 80;
constexpr int graphics_width = 320;
constexpr int graphics_height = 200;
constexpr int graphics_text_columns = 40;
constexpr std::uint16_t solid_line = 0xFFFF;

// Key codes as the programs compare them. A cursor or function key arrives as two
// characters: NUL and the scan code.
constexpr char key_enter = 13;
constexpr char key_escape = 27;
constexpr char key_backspace = 8;
constexpr char key_tab = 9;
constexpr char scan_up = 72, scan_down = 80, scan_left = 75, scan_right = 77;
constexpr char scan_home = 71, scan_end = 79, scan_page_up = 73, scan_page_down = 81;
constexpr char scan_insert = 82, scan_delete = 83, scan_f1 = 59;  // F1..F10 are 59..68

// True when `key` is the ordinary key `code`, not a cursor or function key.
inline bool is_key(std::string_view key, char code) { return key.size() == 1 && key[0] == code; }
// True when `key` is the letter `upper_case_letter` typed in either case.
inline bool is_letter_key(std::string_view key, char upper_case_letter) {
  return is_key(key, upper_case_letter) || is_key(key, upper_case_letter - 'A' + 'a');
}

// The sixteen colours of the text screen, in the order of their numbers (0-15).
enum class Colour : std::uint8_t {
  black,
  blue,
  green,
  cyan,
  red,
  magenta,
  brown,
  white,
  grey,
  light_blue,
  light_green,
  light_cyan,
  light_red,
  light_magenta,
  yellow,
  bright_white,
};

enum class ScreenMode { text, graphics };

class Console {
 public:
  virtual ~Console() = default;

  // Screen. Rows and columns count from 1; text is code page 437 bytes.
  // print() writes at the cursor in the current colours and advances it; after the last
  // column the cursor goes to column 1 of the next row, and on the last row it stays there.
  // print_line() is print() plus a line break, which scrolls the screen on the last row.
  virtual void cls() = 0;
  virtual void color(Colour foreground, Colour background) = 0;
  virtual void locate(int row, int column) = 0;
  virtual void show_cursor(bool visible) = 0;
  virtual void print(std::string_view text) = 0;
  virtual void print_line(std::string_view text) = 0;
  virtual int cursor_row() const = 0;
  virtual int cursor_column() const = 0;

  // Graphics: 320 x 200 pixels with a 40 x 25 text grid written by locate()/print().
  // screen_text() gives a blank 80 x 25 text screen; screen_graphics() a cleared surface.
  virtual void screen_text() = 0;
  virtual void screen_graphics() = 0;
  virtual ScreenMode screen_mode() const = 0;
  // Draws from (x1, y1) to (x2, y2), one pixel per step; the style's bits, highest first,
  // say which pixels are set (0xFFFF is a solid line).
  virtual void line(int x1, int y1, int x2, int y2, std::uint16_t style) = 0;

  // Keyboard, without echo. inkey() returns at once: "" when no key is waiting, one
  // character for an ordinary key, NUL plus scan code for a cursor or function key.
  virtual std::string inkey() = 0;
  virtual std::string wait_key() = 0;
  // Whether a text field is being edited: only then does pasted text reach the program,
  // as typed characters (see platform/pasted_text.hpp). Set through TextField.
  virtual void set_text_field(bool open) = 0;

  // Sound and time. pause_seconds() ends early when a key arrives and leaves it waiting.
  virtual void beep() = 0;
  virtual void pause_seconds(int seconds) = 0;
  virtual std::string system_date() = 0;  // "MM-DD-YYYY"
  virtual UtcTime utc_now() = 0;
};

// The editing of one text field, for as long as it lives: pasted text is typed into the
// field; when the field ends, what is left of the paste is dropped.
class TextField {
 public:
  explicit TextField(Console& console) : console_(console) { console_.set_text_field(true); }
  ~TextField() { console_.set_text_field(false); }
  TextField(const TextField&) = delete;
  TextField& operator=(const TextField&) = delete;

 private:
  Console& console_;
};

// Prints the text with the cursor first moved to (row, column).
inline void write_at(Console& console, int row, int column, std::string_view text) {
  console.locate(row, column);
  console.print(text);
}

// Fills the row with blanks in the current colours, from column 1 on.
inline void blank_row(Console& console, int row) {
  write_at(console, row, 1, std::string(text_columns, ' '));
}

}  // namespace platform
