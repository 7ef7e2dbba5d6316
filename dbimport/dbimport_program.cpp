#include "dbimport/dbimport_program.hpp"

#include <string>
#include <string_view>

#include "common/config_record.hpp"
#include "common/data_set.hpp"
#include "dbimport/prompt_row.hpp"
#include "dbimport/sw_update_conversion.hpp"
#include "dbimport/wv_update_conversion.hpp"

namespace dbimport {
namespace {

constexpr std::string_view not_krv_message = "Not KRV Database";
constexpr std::string_view import_question = "IMPORT KRV Database? (Y/n)";
constexpr std::string_view file_question = "PRESS (S) for SW_UPD.DBF or (D) for WV_UPD.DBF";
constexpr std::string_view command_prompt = "Enter Command:";
using common::krv_set_name;
using common::wv_set_name;
using platform::is_letter_key;

// Stores the KRV set in use, brings in the configuration of the WV set, names the set in
// use WV and rebuilds its broadcast database from WV_UPD.DBF.
void import_wv_update(platform::Machine& machine) {
  common::store_data_set(machine.disk, krv_set_name);
  machine.disk.rename(std::string(wv_set_name) + std::string(common::config_file_name),
                      common::config_file_name);
  common::write_set_name(machine.disk, wv_set_name);
  convert_wv_update(machine);
}

// The second question: S imports SW_UPD.DBF, D imports WV_UPD.DBF, and any other key
// sounds the bell and imports SW_UPD.DBF.
void import_chosen_file(platform::Machine& machine, const common::ConfigRecord& config) {
  platform::blank_row(machine.console, common::command_row);
  write_prompt(machine.console, file_question);
  std::string key = machine.console.wait_key();
  if (is_letter_key(key, 'D')) {
    // Storing another set under the KRV name, or a swap whose renames would be skipped
    // over stored KRV files, would label a set wrongly or rebuild the set that stayed in
    // use: the import of WV_UPD.DBF is refused instead.
    if (may_swap_in_wv_set(machine.disk, config.set_kind)) {
      import_wv_update(machine);
    } else {
      machine.console.beep();
    }
    return;
  }
  if (!is_letter_key(key, 'S')) machine.console.beep();
  convert_sw_update(machine, config);
}

}  // namespace

bool may_swap_in_wv_set(const platform::Disk& disk, int set_kind) {
  if (set_kind != common::set_kind_field(common::SetKind::krv)) return false;
  for (std::string_view file : common::data_set_files) {
    if (disk.exists(std::string(krv_set_name) + std::string(file))) return false;
  }
  return true;
}

int run_dbimport(platform::Machine& machine) {
  platform::Console& console = machine.console;
  console.color(prompt_foreground, prompt_background);
  console.show_cursor(true);
  common::ConfigRecord config = common::read_config_in_use(machine.disk);
  if (config.set_kind <= common::no_set_kind) {
    write_prompt(console, not_krv_message);
    console.beep();
  } else {
    write_prompt(console, import_question);
    if (is_letter_key(console.wait_key(), 'Y')) import_chosen_file(machine, config);
  }
  platform::blank_row(console, common::command_row);
  write_prompt(console, command_prompt);
  console.show_cursor(true);
  machine.programs.start_in_place(common::main_program);
  return 0;
}

}  // namespace dbimport
