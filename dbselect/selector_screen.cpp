/*
 * Turns the directory's DAT names into a sorted list of stored sets and paints it under a heading
 * that shows the set in use. Drawing the list goes through list_entries, which shortens a long
 * list to the places on the screen. The painting relies on the console's current colour, so each
 * colour is set before the rows or texts that need it.
 */
#include "dbselect/selector_screen.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/config_record.hpp"
#include "common/main_program.hpp"

namespace dbselect {
namespace {

constexpr std::string_view list_heading = "LIST OF OTHER AVAILABLE DATA FILES";
constexpr std::string_view in_use_label = "File in Use: ";
constexpr std::array<int, names_per_row> list_columns = {1, 20, 40, 60};

using common::command_row;
using platform::blank_row;
using platform::Colour;

void draw_heading(platform::Console& console, const std::string& current_name) {
  console.color(Colour::white, Colour::blue);
  // These rows take the white on blue set just above; the red on green that follows covers only
  // the heading's own characters.
  for (int row : {command_row, 10, 11, 12, 24, 25}) blank_row(console, row);
  console.locate(12, 22);
  console.color(Colour::red, Colour::green);
  console.print(list_heading);
  console.color(Colour::white, Colour::blue);
  blank_row(console, 13);
  console.locate(13, 30);
  console.color(Colour::red, Colour::green);
  console.print(std::string(in_use_label) + current_name);
}

void draw_list(platform::Console& console, const std::vector<std::string>& set_names) {
  console.color(Colour::black, Colour::light_cyan);
  for (int row = list_first_row; row < list_first_row + list_rows; ++row) blank_row(console, row);
  std::vector<std::string> entries = list_entries(set_names);
  for (std::size_t place = 0; place < entries.size(); ++place) {
    // Names run across before they run down: place 5 gives row 16 and column 20.
    auto row = static_cast<int>(place / names_per_row);
    console.locate(list_first_row + row, list_columns[place % names_per_row]);
    console.print(entries[place]);
  }
}

}  // namespace

std::vector<std::string> stored_set_names(const std::vector<std::string>& dat_names) {
  std::vector<std::string> names;
  for (const std::string& name : dat_names) {
    // The length test drops the bare COM.DAT of the set in use, which would otherwise give an
    // empty name.
    if (name.size() > common::config_file_name.size() &&
        name.find(common::config_file_name) != std::string::npos) {
      names.push_back(name.substr(0, name.size() - common::config_file_name.size()));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> list_entries(const std::vector<std::string>& set_names) {
  if (set_names.size() <= list_places) return set_names;
  // One place is held back for the count, so 34 names keep the first 31.
  std::vector<std::string> entries(set_names.begin(), set_names.begin() + (list_places - 1));
  // The count is worked out before the entry is added, while entries holds only names: 34 - 31
  // gives "and 3 more".
  entries.push_back("and " + std::to_string(set_names.size() - entries.size()) + " more");
  return entries;
}

void draw_selector_screen(platform::Console& console, const std::string& current_name,
                          const std::vector<std::string>& set_names) {
  draw_heading(console, current_name);
  draw_list(console, set_names);
}

}  // namespace dbselect
