/*
 * Runs one linkmode session: take the data directory, read COM.DAT, let the user edit three
 * fields, then save. The edits live only in the record in memory until save_settings writes them,
 * so a failure before that loses them but leaves the stored settings as they were. A failure
 * travels up as a message, and run_linkmode reports it in one place.
 */
#include "linkmode/linkmode_program.hpp"

#include <string_view>

#include "common/data_directory.hpp"
#include "common/main_program.hpp"
#include "linkmode/config_files.hpp"
#include "linkmode/terminal_fields.hpp"

namespace linkmode {
namespace {

using common::command_row;
using platform::blank_row;
using platform::Colour;

constexpr std::string_view banner_title = "WAVELYN PLUS";
constexpr std::string_view banner_subtitle = "ALTERNATIVE TERMINAL MODES";

void draw_banner(platform::Console& console) {
  console.color(Colour::white, Colour::blue);
  console.cls();
  console.locate(1, 1);
  console.print_line("");
  console.locate(2, 32);
  console.print(banner_title);
  console.locate(3, 25);
  console.print(banner_subtitle);
}

// The whole run; false, with `failure` set, when a file operation failed.
bool edit_terminal_settings(platform::Machine& machine, std::string& failure) {
  // Opened before anything is drawn, so that a COM.DAT that cannot be opened ends the run with its
  // message alone and no banner.
  platform::RecordFile config_file =
      machine.disk.open_record(common::config_file_name, common::config_record_length);
  if (!config_file.is_open()) {
    failure = disk_failure("open", common::config_file_name, machine.disk.last_error());
    return false;
  }
  draw_banner(machine.console);
  machine.console.color(Colour::blue, Colour::white);
  blank_row(machine.console, command_row);
  common::ConfigRecord record;
  if (!read_config(config_file, common::config_file_name, record, failure)) return false;
  edit_alt_mode(machine.console, record.alt_mode);
  edit_time_delay(machine.console, record.time_delay);
  edit_ctrl_signals(machine.console, record.ctrl_signals);
  // Must come before the save, which writes set_kind along with the edited fields.
  if (!take_kind_of_set_in_use(machine.disk, record, failure)) return false;
  return save_settings(machine.disk, config_file, record, failure);
}

}  // namespace

int run_linkmode(platform::Machine& machine) {
  // No file is opened until the directory is taken, which is what makes the message below true.
  if (!common::take_data_directory(machine)) {
    machine.programs.report_failure("left without changing any file");
    return 1;
  }
  std::string failure;
  if (edit_terminal_settings(machine, failure)) return 0;
  machine.programs.report_failure(failure);
  return 1;
}

}  // namespace linkmode
