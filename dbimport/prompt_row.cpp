/*
 * Draws the prompts, refusals and import progress on the command row. Each function places the
 * cursor itself before printing, so the calls depend on no earlier cursor position; the spinner
 * phase is kept by the caller.
 */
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

void write_prompt(platform::Console& console, std::string_view text) {
  console.locate(common::command_row, 1);
  console.print(text);
}

void show_refusal(platform::Console& console, std::string_view text) {
  platform::blank_row(console, common::command_row);
  write_prompt(console, text.substr(0, platform::text_columns));
  console.beep();
  console.pause_seconds(1);
  platform::blank_row(console, common::command_row);
  console.locate(common::command_row, 1);
}

void show_progress(platform::Console& console, int& spinner_phase, int record_number) {
  console.show_cursor(false);
  console.locate(common::command_row, spinner_column);
  console.print(" ");
  console.locate(common::command_row, spinner_column);
  // The phase is used as an index unchecked, so the caller must start it between 0 and 3; the step
  // below keeps it there, with 3 going back to 0.
  console.print(spinner[static_cast<std::size_t>(spinner_phase)]);
  spinner_phase = (spinner_phase + 1) % static_cast<int>(spinner.size());
  console.locate(common::command_row, record_count_column);
  console.print(record_count_label);
  console.print(common::format_number(static_cast<float>(record_number)));
}

}  // namespace dbimport
