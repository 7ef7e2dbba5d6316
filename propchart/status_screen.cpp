/*
 * Draws the top eight rows of the text screen in two steps: draw_status_frame puts up the fixed
 * parts, and show_status_values then fills in the decoded texts, as often as wanted, on a frame of
 * the same display_mode. Both layouts share the label texts and the values row; the large-digit
 * one also repeats the frequency in block glyphs inside a box. The console's current colours are
 * shared state: several helpers write in whatever colours their caller has set, so the order of
 * colour calls and writes matters.
 */
#include "propchart/status_screen.hpp"

#include <array>
#include <string>

#include "platform/cp437.hpp"

namespace propchart {
namespace {

namespace cp437 = platform::cp437;
using platform::blank_row;
using platform::Colour;
using platform::write_at;

constexpr int large_digit_layout = 1;

constexpr std::string_view banner_title =
    "                  WAVELYN PLUS: COMMUNICATIONS RECEIVER              ";
constexpr std::string_view banner_subtitle =
    "         TERMINAL CONTROL PROGRAM AND SHORTWAVE BROADCAST DATABASE   ";
// Both lines end at column 69; the frame writes nothing in columns 70 to 80 of rows 1 and 2, so
// what stood there before stays.
static_assert(banner_title.size() == 69 && banner_subtitle.size() == 69);

struct PlacedText {
  int column;
  std::string_view text;
};

// The labels above the values of row 7; together they fill the 80 columns of their row.
constexpr std::array<PlacedText, 3> label_line = {{
    {1, "FREQUENCY   NB  "},
    {17, " AGC   RF   NOTCH  ANT"},
    {39, "  MODE  BAND   VFO  SYNCHRO  SCAN  CHANNEL"},
}};

// The large-digit panel: a box from row 1 to row 5 between columns 14 and 66, whose
// bottom corners join a double line along row 5 out to both screen edges.
constexpr int panel_left = 14, panel_right = 66;
// Seven digits and two points end exactly here: the last digit of 15.250.00 starts at column 57
// and takes 57 to 60.
constexpr int digit_area_right = 60;  // columns 61 to 65 hold "MHz"
constexpr int megahertz_column = 62;

constexpr int values_row = 7;
constexpr int glyph_top_row = 2;
constexpr int glyph_first_column = 17;
// A digit glyph is four cells wide, so its advance leaves two columns free after it.
constexpr int digit_advance = 6, point_advance = 3;

bool has_three_characters(std::string_view text) { return text.size() == 3; }
bool contains_preamp(std::string_view text) {
  return text.find("PREAMP") != std::string_view::npos;
}
bool contains_conv(std::string_view text) { return text.find("CONV") != std::string_view::npos; }

// Where each text of the values line starts; some longer texts start further left.
struct ValueColumn {
  // Pointer to the member whose text is shown, so that one loop serves all twelve fields.
  std::string ReceiverStatus::*field;
  int column;
  // Null where the text has one fixed start; earlier_column is then not used.
  bool (*starts_earlier)(std::string_view);
  int earlier_column;
};
// Texts are written in this order and not cut to a width. OFF for the noise blanker takes columns
// 12 to 14, centred on the single letter's column 13; PREAMP takes 22 to 27, where a start at 24
// would run right up to the notch text at column 30.
constexpr std::array<ValueColumn, 12> value_columns = {{
    {&ReceiverStatus::frequency, 1, nullptr, 0},
    {&ReceiverStatus::noise_blanker, 13, has_three_characters, 12},
    {&ReceiverStatus::agc, 17, nullptr, 0},
    {&ReceiverStatus::rf, 24, contains_preamp, 22},
    {&ReceiverStatus::notch, 30, nullptr, 0},
    {&ReceiverStatus::antenna, 37, contains_conv, 35},
    {&ReceiverStatus::mode, 42, nullptr, 0},
    {&ReceiverStatus::bandwidth, 48, nullptr, 0},
    {&ReceiverStatus::vfo, 55, nullptr, 0},
    {&ReceiverStatus::synchro, 61, nullptr, 0},
    {&ReceiverStatus::scan, 69, nullptr, 0},
    {&ReceiverStatus::channel, 75, nullptr, 0},
}};

// Glyphs of the large digits, four rows of four cells: F full block, U upper half block,
// L lower half block, - a cell that is not written.
using Glyph = std::array<std::string_view, 4>;
constexpr std::array<Glyph, 10> digit_glyphs = {{
    {"FUUF", "F--F", "F--F", "UUUU"},
    {"---F", "---F", "---F", "---U"},
    {"UUUF", "LLLF", "F---", "UUUU"},
    {"UUUF", "LLLF", "---F", "UUUU"},
    {"F--F", "FLLF", "---F", "---U"},
    {"FUUU", "FLLL", "---F", "UUUU"},
    {"FUUU", "FLLL", "F--F", "UUUU"},
    {"UUUF", "---F", "---F", "---U"},
    {"FUUF", "FLLF", "F--F", "UUUU"},
    {"FUUF", "FLLF", "---F", "---U"},
}};
constexpr Glyph point_glyph = {"-", "-", "-", "U"};

std::string repeated(char character, int count) {
  return std::string(static_cast<std::size_t>(count), character);
}

void write_label_line(platform::Console& console, int row) {
  for (const PlacedText& label : label_line) write_at(console, row, label.column, label.text);
}

void draw_banner_frame(platform::Console& console) {
  console.color(Colour::white, Colour::blue);
  write_at(console, 1, 1, banner_title);
  write_at(console, 2, 1, banner_subtitle);
  blank_row(console, 3);
  blank_row(console, 4);
  write_label_line(console, 5);
  console.color(Colour::black, Colour::brown);
  write_at(console, 6, 1, repeated(cp437::double_horizontal, platform::text_columns));
  console.color(Colour::yellow, Colour::brown);
  blank_row(console, values_row);
  console.color(Colour::black, Colour::brown);
  write_at(console, 8, 1, repeated(cp437::double_horizontal, platform::text_columns));
}

// Draws in the colours set by the caller. Row 5 stays blank between the corners because the lowest
// row of the glyphs goes there.
void draw_panel(platform::Console& console) {
  constexpr int inside = panel_right - panel_left - 1;
  write_at(console, 5, 1, repeated(cp437::double_horizontal, panel_left));
  // The corner replaces the last cell of the line just drawn and opens to the left, so that line
  // runs into it.
  write_at(console, 5, panel_left, std::string(1, cp437::double_bottom_right));
  for (int row = 4; row >= 2; --row) {
    write_at(console, row, panel_left, std::string(1, cp437::double_vertical));
  }
  write_at(console, 1, panel_left, std::string(1, cp437::double_top_left));
  write_at(console, 1, panel_left + 1, repeated(cp437::double_horizontal, inside));
  for (int row = 2; row <= 5; ++row) write_at(console, row, panel_left + 1, repeated(' ', inside));
  write_at(console, 1, panel_right, std::string(1, cp437::double_top_right));
  for (int row = 2; row <= 4; ++row) {
    write_at(console, row, panel_right, std::string(1, cp437::double_vertical));
  }
  write_at(console, 5, panel_right, std::string(1, cp437::double_bottom_left));
  write_at(console, 5, panel_right + 1,
           repeated(cp437::double_horizontal, platform::text_columns - panel_right));
}

void draw_large_digit_frame(platform::Console& console) {
  console.color(Colour::black, Colour::brown);
  blank_row(console, 6);
  draw_panel(console);
  write_at(console, 8, 1, repeated(cp437::double_horizontal, platform::text_columns));
  console.color(Colour::yellow, Colour::brown);
  // Has to follow draw_panel, which blanks columns 15 to 65 of rows 2 to 5.
  write_at(console, 2, megahertz_column, "MHz");
  console.color(Colour::white, Colour::brown);
  write_label_line(console, 6);
  console.color(Colour::yellow, Colour::brown);
  blank_row(console, values_row);
  // Row 8 once more after the label line, as the frame has always been drawn.
  console.color(Colour::black, Colour::brown);
  write_at(console, 8, 1, repeated(cp437::double_horizontal, platform::text_columns));
}

void draw_glyph(platform::Console& console, const Glyph& glyph, int column) {
  for (std::size_t row = 0; row < glyph.size(); ++row) {
    for (std::size_t cell = 0; cell < glyph[row].size(); ++cell) {
      char shape = glyph[row][cell];
      // Skipped cells keep what is on the screen, so an older glyph must be cleared first.
      if (shape == '-') continue;
      char character = shape == 'F'   ? cp437::full_block
                       : shape == 'U' ? cp437::upper_half_block
                                      : cp437::lower_half_block;
      write_at(console, glyph_top_row + static_cast<int>(row), column + static_cast<int>(cell),
               std::string(1, character));
    }
  }
}

void clear_digit_area(platform::Console& console) {
  console.color(Colour::yellow, Colour::brown);
  for (int row = 2; row <= 5; ++row) {
    // Clears 46 columns, 15 to 60, and so keeps the box sides and "MHz"; the blanks carry yellow
    // on brown.
    write_at(console, row, panel_left + 1, repeated(' ', digit_area_right - panel_left));
  }
}

void show_values_line(platform::Console& console, const ReceiverStatus& status) {
  console.color(Colour::yellow, Colour::brown);
  console.show_cursor(false);
  // Blanking first removes the remains of longer texts from the previous call.
  blank_row(console, values_row);
  for (const ValueColumn& value : value_columns) {
    const std::string& text = status.*value.field;
    bool earlier = value.starts_earlier != nullptr && value.starts_earlier(text);
    write_at(console, values_row, earlier ? value.earlier_column : value.column, text);
  }
}

}  // namespace

void draw_status_frame(platform::Console& console, std::int16_t display_mode) {
  if (display_mode == large_digit_layout) {
    draw_large_digit_frame(console);
  } else {
    draw_banner_frame(console);
  }
}

void show_status_values(platform::Console& console, const ReceiverStatus& status,
                        std::int16_t display_mode) {
  if (display_mode == large_digit_layout) {
    // The old digits must go before new ones are drawn: over an 8, a 1 would write only its fourth
    // column and leave the rest of the 8 standing.
    clear_digit_area(console);
    draw_large_frequency(console, status.frequency);
  }
  show_values_line(console, status);
  console.color(Colour::white, Colour::blue);
}

// A point takes the column before it and three columns in all; every other character
// takes six, so a blank leaves the place of a digit empty.
void draw_large_frequency(platform::Console& console, std::string_view frequency) {
  console.color(Colour::red, Colour::brown);
  int column = glyph_first_column;
  for (char character : frequency) {
    if (character == '.') {
      // Steps back into the gap after the digit. In 15.250.00 the 5 takes columns 23 to 26 and
      // moves the column to 29, the point goes to 28 and the next digit starts at 31.
      --column;
      draw_glyph(console, point_glyph, column);
      column += point_advance;
      continue;
    }
    if (character >= '0' && character <= '9') {
      draw_glyph(console, digit_glyphs[static_cast<std::size_t>(character - '0')], column);
    }
    column += digit_advance;
  }
}

}  // namespace propchart
