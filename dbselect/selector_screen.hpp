#pragma once
// The selector's screen: the heading rows, the set in use and the list of stored sets.
// The screen is not cleared as a whole; only the rows the selector uses are blanked.

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.hpp"

namespace dbselect {

// The list's room: rows 15 to 22, four names to a row.
constexpr int list_first_row = 15;
constexpr int list_rows = 8;
constexpr int names_per_row = 4;
constexpr int list_places = list_rows * names_per_row;

// The set names of the stored configuration files among the *.DAT names (a stored set's
// configuration file is its set name followed by COM.DAT): every name that contains
// "COM.DAT" and is longer than 7 characters, without its last 7 characters.
// Sorted, so the list reads the same whatever order the directory gives.
std::vector<std::string> stored_set_names(const std::vector<std::string>& dat_names);

// What the list's places show: the names, or, when they do not all fit, the first ones and
// in the last place how many more there are.
std::vector<std::string> list_entries(const std::vector<std::string>& set_names);

void draw_selector_screen(platform::Console& console, const std::string& current_name,
                          const std::vector<std::string>& set_names);

}  // namespace dbselect
