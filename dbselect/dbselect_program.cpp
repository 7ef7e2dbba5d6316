#include "dbselect/dbselect_program.hpp"

#include <optional>
#include <string_view>

#include "common/data_directory.hpp"
#include "common/data_set.hpp"
#include "common/fixed_text.hpp"
#include "common/main_program.hpp"
#include "dbselect/line_editor.hpp"
#include "dbselect/selector_screen.hpp"
#include "dbselect/set_swap.hpp"
#include "platform/text.hpp"

namespace dbselect {
namespace {

constexpr std::string_view prompt_text = "Enter File Name:";
constexpr std::string_view already_in_use_text = "File is already in use!";
using common::command_row;
using platform::Colour;

constexpr int entry_column = 17;
constexpr EditField name_field{command_row, entry_column, entry_column + 4, keep_colour};

// The prompt. True when a name was typed (into `chosen_name`); false for Esc or Enter,
// which choose the set in use.
bool ask_for_name(platform::Console& console, const std::string& current_name,
                  std::string& chosen_name) {
  console.locate(command_row, 1);
  console.show_cursor(true);
  console.color(Colour::white, Colour::blue);
  console.print(prompt_text);
  console.color(Colour::white, Colour::black);
  console.print("    ");
  console.locate(command_row, entry_column);
  std::string key = console.wait_key();
  if (platform::is_key(key, platform::key_escape) || platform::is_key(key, platform::key_enter)) {
    chosen_name = current_name;
    return false;
  }
  console.locate(command_row, entry_column);
  console.print(platform::upper_case(key));
  std::string typed;
  edit_line(console, key, typed, entry_column + 1, name_field);
  chosen_name = common::trim_blanks(platform::upper_case(typed));
  return true;
}

// A beep and the text on the command row, left there for a second.
void say_refusal(platform::Console& console, std::string_view text) {
  console.beep();
  console.locate(command_row, 1);
  console.color(Colour::white, Colour::blue);
  console.print(text);
  console.pause_seconds(1);
}

bool confirm_new_set(platform::Console& console, const std::string& chosen_name) {
  console.locate(command_row, 1);
  console.color(Colour::white, Colour::blue);
  console.print("Is " + chosen_name + " a new file? (Y/n):");
  std::string answer = console.wait_key();
  return platform::is_letter_key(answer, 'Y');
}

// Why a swap did not end as done, on the whole command row.
void say_swap_refusal(platform::Machine& machine, common::SwapStep step) {
  say_refusal(machine.console,
              common::fixed_text(common::swap_refusal_text(step, machine.disk.last_error()),
                                 platform::text_columns));
}

void swap_and_tell(platform::Machine& machine, const std::string& current_name,
                   const std::string& chosen_name) {
  common::SwapStep step = swap_data_sets(machine.disk, current_name, chosen_name);
  if (step != common::SwapStep::done) say_swap_refusal(machine, step);
}

// One pass from the reading of FILENAME.DAT to the swap. True when the screen is to be
// shown again: after the new-set question, whatever its answer.
bool select_once(platform::Machine& machine) {
  std::optional<std::string> name_in_use = read_current_name(machine.disk);
  if (!name_in_use) {
    // An unreadable name is no unnamed set: nothing is stored under TEMP.
    say_refusal(machine.console,
                common::fixed_text(std::string(common::set_name_file) + " cannot be read (" +
                                       machine.disk.last_error() + ")",
                                   platform::text_columns));
    return false;
  }
  const std::string& current_name = *name_in_use;
  draw_selector_screen(machine.console, current_name, stored_set_names(machine.disk.list_dat()));
  std::string chosen_name;
  if (!ask_for_name(machine.console, current_name, chosen_name)) {
    swap_and_tell(machine, current_name, chosen_name);
    return false;
  }
  if (chosen_name == current_name) {
    say_refusal(machine.console, already_in_use_text);
    return false;
  }
  platform::Presence stored =
      machine.disk.presence(chosen_name + std::string(common::config_file_name));
  if (stored == platform::Presence::unknown) {
    say_swap_refusal(machine, common::SwapStep::failed);
    return false;
  }
  if (stored == platform::Presence::present) {
    swap_and_tell(machine, current_name, chosen_name);
    return false;
  }
  // No stored set of that name: made when the user says so, and the screen comes back.
  if (!confirm_new_set(machine.console, chosen_name)) return true;
  if (std::optional<std::string> stray = common::file_in_the_way(machine.disk, chosen_name)) {
    // A new set is made only where none of its files exists: a stray file is named, and
    // the screen comes back with nothing made.
    say_refusal(machine.console, common::fixed_text(*stray + " is in the way; no new set made",
                                                    platform::text_columns));
    return true;
  }
  if (common::create_data_set(machine.disk, chosen_name)) {
    swap_and_tell(machine, current_name, chosen_name);
    // What the swap did not bring into use is removed: a new set is made whole or not at all.
    common::finish_set_creation(machine.disk);
  } else {
    say_refusal(machine.console,
                common::fixed_text("No new set made (" + machine.disk.last_error() + ")",
                                   platform::text_columns));
  }
  return true;
}

}  // namespace

int run_dbselect(platform::Machine& machine) {
  if (common::take_data_directory(machine)) {
    while (select_once(machine)) {
    }
  }
  machine.programs.start_in_place(common::main_program);
  return 0;
}

}  // namespace dbselect
