#include "dbimport/prompt_row.hpp"

#include <array>
#include <string>

#include "common/numbers.hpp"

namespace dbimport {
namespace {

constexpr int spinner_column = 50;
constexpr int record_count_column = 60;
constexpr std::array<std::string_view, 4> spinner = {"|", "/", "-", "\\"};
constexpr std::string_view record_count_label = "# Records:";

}  // namespace

void clear_prompt_row(platform::Console& console) {
  console.locate(prompt_row, 1);
  console.print(std::string(platform::text_columns, ' '));
}

void write_prompt(platform::Console& console, std::string_view text) {
  console.locate(prompt_row, 1);
  console.print(text);
}

void show_refusal(platform::Console& console, std::string_view text) {
  clear_prompt_row(console);
  write_prompt(console, text.substr(0, platform::text_columns));
  console.beep();
  console.pause_seconds(1);
  clear_prompt_row(console);
  console.locate(prompt_row, 1);
}

void show_progress(platform::Console& console, int& spinner_phase, int record_number) {
  console.show_cursor(false);
  console.locate(prompt_row, spinner_column);
  console.print(" ");
  console.locate(prompt_row, spinner_column);
  console.print(spinner[static_cast<std::size_t>(spinner_phase)]);
  spinner_phase = (spinner_phase + 1) % static_cast<int>(spinner.size());
  console.locate(prompt_row, record_count_column);
  console.print(record_count_label);
  console.print(common::format_number(static_cast<float>(record_number)));
}

}  // namespace dbimport
