#include "propchart/dialogs.hpp"

#include <string_view>

#include "common/main_program.hpp"
#include "common/numbers.hpp"
#include "propagation/solar_flux.hpp"

namespace propchart {
namespace {

using common::command_row;
using platform::blank_row;
using platform::Colour;
using platform::Console;
using platform::write_at;

constexpr Colour dialog_foreground = Colour::white;
constexpr Colour dialog_background = Colour::blue;

constexpr std::string_view date_prompt = "Enter New Date (MM-DD):";
constexpr std::string_view date_template = "  - ";
constexpr int date_column = 24;
constexpr std::size_t date_length = 5;

constexpr std::string_view flux_prompt = "Enter Solar Flux #:";
constexpr int flux_column = 20;
// The flux text has the rest of the command row; a longer one would run onto row 10.
constexpr std::size_t flux_width = platform::text_columns - flux_column + 1;
constexpr float lowest_flux = 60.0f;
constexpr float highest_flux = 250.0f;

constexpr std::string_view station_prompt = "Transmitter Station (Max 25 Chars): ";
constexpr int station_column = 37;
constexpr std::size_t station_name_length = 25;

constexpr std::string_view plot_question = "Data OK (Y/n)?";

// Cursor and function keys arrive as NUL plus a scan code.
bool is_two_character_key(const std::string& key) { return key.size() > 1; }

void write_blanks(Console& console, int row, int column, std::size_t count) {
  console.locate(row, column);
  console.print(std::string(count, ' '));
}

// The keys of one date: the dash after the month is added here, and the entry ends after
// the fourth key or at ENTER, which stays in the entry. Cursor and function keys are refused.
std::string read_date_entry(Console& console) {
  platform::TextField field(console);
  std::string entry;
  while (true) {
    std::string key = console.wait_key();
    if (is_two_character_key(key)) {
      console.beep();
      continue;
    }
    entry += key;
    if (platform::is_key(key, platform::key_enter)) return entry;
    if (entry.size() == 1) {
      write_blanks(console, command_row, date_column, 10);
      console.locate(command_row, date_column);
    }
    if (entry.size() == 2) entry += '-';
    console.print(key);
    if (entry.size() == 3) console.print("-");
    if (entry.size() == date_length) return entry;
  }
}

bool is_month(char tens, char units) {
  if (tens == '0') return units >= '1' && units <= '9';
  return tens == '1' && units >= '0' && units <= '2';
}

void show_flux_prompt(Console& console, const std::string& solar_flux_text) {
  write_at(console, command_row, 1, flux_prompt);
  console.print_line(solar_flux_text.substr(0, flux_width));
  console.locate(command_row, flux_column);
}

// Digits up to ENTER; any other key, and a digit beyond the end of the row, is refused.
// Empty when ENTER came first.
std::string read_flux_entry(Console& console) {
  platform::TextField field(console);
  std::string entry;
  while (true) {
    std::string key = console.wait_key();
    if (platform::is_key(key, platform::key_enter)) return entry;
    if (key.size() != 1 || key[0] < '0' || key[0] > '9' || entry.size() == flux_width) {
      console.beep();
      continue;
    }
    if (entry.empty()) {
      write_blanks(console, command_row, flux_column, 10);
      console.locate(command_row, flux_column);
    }
    console.print(key);
    entry += key;
  }
}

// The station name up to ENTER or its 25th character. Cursor and function keys are refused.
std::string read_station_entry(Console& console) {
  platform::TextField field(console);
  std::string entry;
  while (true) {
    std::string key = console.wait_key();
    if (platform::is_key(key, platform::key_enter)) return entry;
    if (is_two_character_key(key)) {
      console.beep();
      continue;
    }
    if (entry.empty()) {
      write_blanks(console, command_row, station_column, 27);
      console.locate(command_row, station_column);
    }
    console.print(key);
    entry += key;
    if (entry.size() == station_name_length) {
      console.beep();
      return entry;
    }
  }
}

}  // namespace

// "MM-DD" with a month 01 to 12, a day whose tens are 0 to 3 and at most 29 in February.
// A date without characters at those places (the empty date after a refusal) is refused.
bool date_accepted(const std::string& date) {
  if (date.size() < date_length) return false;
  if (!is_month(date[0], date[1])) return false;
  if (std::string_view("0123").find(date[3]) == std::string_view::npos) return false;
  if (std::string_view("0123456789").find(date[4]) == std::string_view::npos) return false;
  int day = (date[3] - '0') * 10 + (date[4] - '0');
  return !(date.compare(0, 2, "02") == 0 && day > 29);
}

bool flux_accepted(float flux) { return flux >= lowest_flux && flux <= highest_flux; }

void date_dialog(Console& console, std::string& chart_date) {
  console.color(dialog_foreground, dialog_background);
  while (true) {
    blank_row(console, command_row);
    write_at(console, command_row, date_column, date_template);
    write_at(console, command_row, 1, date_prompt);
    console.print(chart_date);
    console.locate(command_row, date_column);
    std::string entry = read_date_entry(console);
    if (entry.size() >= date_length) chart_date = entry;
    blank_row(console, command_row);
    if (date_accepted(chart_date)) return;
    console.beep();
    chart_date.clear();
    write_blanks(console, command_row, date_column, 10);
  }
}

void flux_dialog(Console& console, std::string& solar_flux_text, float& sunspot_number) {
  console.color(dialog_foreground, dialog_background);
  while (true) {
    show_flux_prompt(console, solar_flux_text);
    std::string entry = read_flux_entry(console);
    if (entry.empty()) break;
    solar_flux_text = entry;
    float flux = common::numeric_value(entry);
    if (flux_accepted(flux)) {
      sunspot_number = propagation::sunspot_number_for_flux(flux);
      break;
    }
    console.beep();
  }
  blank_row(console, command_row);
}

void station_dialog(Console& console, std::string& station_name) {
  console.color(dialog_foreground, dialog_background);
  blank_row(console, command_row);
  write_at(console, command_row, 1, station_prompt);
  console.print_line(station_name);
  console.locate(command_row, station_column);
  std::string entry = read_station_entry(console);
  if (!entry.empty()) station_name = entry;
  blank_row(console, command_row);
}

bool plot_dialog(Console& console, const std::string& station_name,
                 const std::string& transmitter_longitude, const std::string& transmitter_latitude,
                 const std::string& receiver_longitude, const std::string& receiver_latitude,
                 float& chart_mode, std::int16_t& chart_target) {
  console.color(dialog_foreground, dialog_background);
  write_at(console, 10, 30, station_name);
  write_at(console, 11, 1, "Transmitter Longitude = ");
  console.print(transmitter_longitude);
  write_at(console, 11, 40, "Transmitter Latitude  = ");
  console.print(transmitter_latitude);
  write_at(console, 12, 1, "Receiver    Longitude = ");
  console.print(receiver_longitude);
  write_at(console, 12, 40, "Receiver    Latitude  = ");
  console.print(receiver_latitude);
  write_at(console, command_row, 1, plot_question);
  while (true) {
    std::string key = console.wait_key();
    if (platform::is_letter_key(key, 'Y')) {
      chart_mode = transmitter_chart_mode;
      chart_target = transmitter_chart_target;
      return true;
    }
    if (platform::is_letter_key(key, 'N') || platform::is_key(key, platform::key_enter)) {
      for (int row = command_row; row <= 12; ++row) blank_row(console, row);
      return false;
    }
  }
}

}  // namespace propchart
