#include "propchart/position_editor.hpp"

#include "common/main_program.hpp"
#include "common/numbers.hpp"
#include "platform/cp437.hpp"
#include "platform/text.hpp"

namespace propchart {
namespace {

using common::command_row;
using platform::Colour;
using platform::Console;

constexpr int first_entry_column = 22;
constexpr char degree_mark_characters[] = {platform::cp437::degree_sign, ' '};
constexpr std::string_view degree_mark(degree_mark_characters, 2);
constexpr std::string_view minute_mark = "' ";
constexpr float largest_minutes = 60.0f;

// One phase of the entry: where its text stands on row 9 and how its keys are checked.
// The latitude's text starts with a blank, so its degrees are two digits behind it.
struct Phase {
  std::string_view label;
  std::string_view entry_prefix;  // put before the first key
  bool clears_in_line_colours;    // false: the row is cleared in the colours in force
  int text_column;                // where character 1 of the text stands
  std::size_t first_degree_character;
  int degree_mark_column;
  int first_minute_column;
  int minute_mark_column;
  int hemisphere_cell_column;
  float largest_degrees;
  int hemisphere_from_column;
  std::string_view hemisphere_letters;
  int column_after_degree_mark;
  int column_after_minute_mark;
  int complete_column;
};

constexpr Phase latitude_phase{
    .label = "            Lat.  = ",
    .entry_prefix = " ",
    .clears_in_line_colours = false,
    .text_column = 21,
    .first_degree_character = 2,
    .degree_mark_column = 24,
    .first_minute_column = 26,
    .minute_mark_column = 28,
    .hemisphere_cell_column = 30,
    .largest_degrees = 90.0f,
    .hemisphere_from_column = 29,
    .hemisphere_letters = "NS",
    .column_after_degree_mark = 25,
    .column_after_minute_mark = 29,
    .complete_column = 31,
};

constexpr Phase longitude_phase{
    .label = "            Long. = ",
    .entry_prefix = "",
    .clears_in_line_colours = true,
    .text_column = 22,
    .first_degree_character = 1,
    .degree_mark_column = 25,
    .first_minute_column = 27,
    .minute_mark_column = 29,
    .hemisphere_cell_column = 31,
    .largest_degrees = 360.0f,
    .hemisphere_from_column = 31,
    .hemisphere_letters = "EW",
    .column_after_degree_mark = 26,
    .column_after_minute_mark = 30,
    .complete_column = 32,
};

// Characters `first` (counting from 1) to `first` + `count` - 1 of a text, as far as it reaches.
std::string_view characters(const std::string& text, std::size_t first, std::size_t count) {
  if (first > text.size()) return {};
  return std::string_view(text).substr(first - 1, count);
}

void keep_first(std::string& text, std::size_t count) {
  if (text.size() > count) text.resize(count);
}

bool is_one_of(const std::string& key, std::string_view letters) {
  return key.size() == 1 && letters.find(key[0]) != std::string_view::npos;
}

void write_on_command_row(Console& console, int column, std::string_view text) {
  platform::write_at(console, command_row, column, text);
}

void line_colours(Console& console) { console.color(Colour::white, Colour::blue); }
void entry_colours(Console& console) { console.color(Colour::white, Colour::black); }

// Row 9 with the title, the label, the current text in the entry cells and the two marks.
void show_phase(Console& console, const Phase& phase, const std::string& text,
                std::string_view title) {
  if (phase.clears_in_line_colours) line_colours(console);
  platform::blank_row(console, command_row);
  if (phase.clears_in_line_colours) console.show_cursor(true);
  write_on_command_row(console, 1, phase.label);
  write_on_command_row(console, 1, title);
  entry_colours(console);
  write_on_command_row(console, phase.text_column, std::string(10, ' '));
  write_on_command_row(console, phase.text_column, text);
  line_colours(console);
  if (phase.text_column < first_entry_column) write_on_command_row(console, phase.text_column, " ");
  write_on_command_row(console, phase.degree_mark_column, degree_mark);
  write_on_command_row(console, phase.minute_mark_column, minute_mark);
}

// The accepted text in the cells: degrees, minutes and hemisphere white on black, the marks
// white on blue. A shortened text leaves the cells it does not reach as they are.
void redraw_cells(Console& console, const Phase& phase, const std::string& text) {
  console.show_cursor(false);
  std::size_t degree_digits = 4 - phase.first_degree_character;
  entry_colours(console);
  write_on_command_row(console, first_entry_column,
                       characters(text, phase.first_degree_character, degree_digits));
  write_on_command_row(console, phase.first_minute_column, characters(text, 6, 2));
  write_on_command_row(console, phase.hemisphere_cell_column, characters(text, 10, 1));
  line_colours(console);
  write_on_command_row(console, phase.degree_mark_column, characters(text, 4, 2));
  write_on_command_row(console, phase.minute_mark_column, characters(text, 8, 2));
}

// The keys after the first one, up to the last cell or Enter. Degrees and minutes out of
// range are typed again; only the hemisphere letters are taken at the hemisphere cell.
std::string read_rest_of_entry(Console& console, const Phase& phase, std::string entry) {
  int column = first_entry_column + 1;
  while (column < phase.complete_column) {
    console.locate(command_row, column);
    std::string key = platform::upper_case(console.wait_key());
    if (platform::is_key(key, platform::key_enter)) break;
    entry += key;
    if (common::numeric_value(characters(entry, 1, 3)) > phase.largest_degrees) {
      console.beep();
      column = first_entry_column;
      entry.assign(1, ' ');
      continue;
    }
    if (common::numeric_value(characters(entry, 6, 2)) > largest_minutes) {
      console.beep();
      column = phase.first_minute_column;
      keep_first(entry, 3);
    }
    if (column >= phase.hemisphere_from_column && !is_one_of(key, phase.hemisphere_letters)) {
      console.beep();
      keep_first(entry, 9);
      continue;
    }
    if (entry.size() == 3) entry += degree_mark;
    if (entry.size() == 7) entry += minute_mark;
    write_on_command_row(console, column, key);
    if (entry.size() == 5) column = phase.column_after_degree_mark;
    if (entry.size() == 9) column = phase.column_after_minute_mark;
    ++column;
  }
  return entry;
}

// One phase: Enter as the first key keeps the text as it is, with no redraw and no pause.
void edit_phase(Console& console, const Phase& phase, std::string& text, std::string_view title) {
  show_phase(console, phase, text, title);
  entry_colours(console);
  console.locate(command_row, first_entry_column);
  platform::TextField field(console);
  std::string key = console.wait_key();
  if (platform::is_key(key, platform::key_enter)) return;
  console.print(key);
  text = read_rest_of_entry(console, phase, std::string(phase.entry_prefix) + key);
  redraw_cells(console, phase, text);
  line_colours(console);
  console.pause_seconds(1);
}

}  // namespace

void edit_station_position(Console& console, std::string& latitude, std::string& longitude,
                           std::string_view title) {
  edit_phase(console, latitude_phase, latitude, title);
  edit_phase(console, longitude_phase, longitude, title);
  line_colours(console);
  platform::blank_row(console, command_row);
  console.locate(command_row, 1);
  console.show_cursor(true);
}

}  // namespace propchart
