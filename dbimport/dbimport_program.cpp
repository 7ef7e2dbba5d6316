#include "dbimport/dbimport_program.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "common/config_record.hpp"
#include "common/data_directory.hpp"
#include "common/data_set.hpp"
#include "common/fixed_text.hpp"
#include "common/swap_intent.hpp"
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
constexpr std::string_view set_changed_message =
    "The data set in use has changed since dbimport started; nothing imported";

// The data set in use when the program read its configuration: an import goes only into
// that set, so it is checked again just before the database is rebuilt.
struct SetInUse {
  common::ConfigRecord config;
  std::string set_name;
};

// The set name in FILENAME.DAT, "" for one that can be no set name; false when it cannot
// be read.
bool read_set_name_or_none(platform::Disk& disk, std::string& name) {
  std::string record;
  if (!common::read_set_name_record(disk, record)) return false;
  name = common::trim_blanks(record);
  if (!common::is_set_name(name)) name.clear();
  return true;
}

// FILENAME.DAT is not created by the check: an import of SW_UPD.DBF leaves it as it is.
SetInUse read_set_in_use(platform::Disk& disk) {
  std::string set_name;
  if (disk.exists(common::set_name_file)) set_name = common::read_set_name(disk);
  return {common::read_config_in_use(disk), set_name};
}

bool is_still_in_use(platform::Machine& machine, const SetInUse& started_on) {
  SetInUse now = read_set_in_use(machine.disk);
  if (now.config.bytes == started_on.config.bytes && now.set_name == started_on.set_name) {
    return true;
  }
  show_refusal(machine.console, set_changed_message);
  return false;
}

// Names the set in use WV, stores the KRV set in use and brings in the configuration of
// the WV set, as one swap that a crash cannot leave half done; then rebuilds the WV set's
// broadcast database from WV_UPD.DBF. An update file that the conversion would refuse is
// refused before the swap, and when FILENAME.DAT cannot be written nothing moves either.
void import_wv_update(platform::Machine& machine) {
  if (std::optional<std::string> refusal = wv_update_fault(machine.disk)) {
    show_refusal(machine.console, *refusal);
    return;
  }
  std::vector<common::PlannedRename> renames = common::store_renames(krv_set_name);
  renames.push_back({std::string(wv_set_name) + std::string(common::config_file_name),
                     std::string(common::config_file_name)});
  std::string name_before;
  common::SwapStep step = common::SwapStep::failed;
  if (read_set_name_or_none(machine.disk, name_before)) {
    if (auto planned = common::plan_renames(machine.disk, renames)) {
      step =
          common::carry_out_swap(machine.disk, {name_before, std::string(wv_set_name), *planned});
    }
  }
  if (step != common::SwapStep::done) {
    show_refusal(machine.console,
                 common::swap_refusal_text(step, machine.disk.last_error()) + "; nothing imported");
    return;
  }
  convert_wv_update(machine);
}

// The second question: S imports SW_UPD.DBF, D imports WV_UPD.DBF, and any other key
// sounds the bell and imports SW_UPD.DBF.
void import_chosen_file(platform::Machine& machine, const SetInUse& started_on) {
  const common::ConfigRecord& config = started_on.config;
  platform::blank_row(machine.console, common::command_row);
  write_prompt(machine.console, file_question);
  std::string key = machine.console.wait_key();
  if (is_letter_key(key, 'D')) {
    // Storing another set under the KRV name, or a swap whose renames would be skipped
    // over stored KRV files, would label a set wrongly or rebuild the set that stayed in
    // use: the import of WV_UPD.DBF is refused instead.
    if (!may_swap_in_wv_set(machine.disk, config.set_kind)) {
      machine.console.beep();
    } else if (is_still_in_use(machine, started_on)) {
      import_wv_update(machine);
    }
    return;
  }
  if (!is_letter_key(key, 'S')) machine.console.beep();
  if (is_still_in_use(machine, started_on)) convert_sw_update(machine, config);
}

void ask_and_import(platform::Machine& machine) {
  platform::Console& console = machine.console;
  SetInUse started_on = read_set_in_use(machine.disk);
  if (started_on.config.set_kind <= common::no_set_kind) {
    write_prompt(console, not_krv_message);
    console.beep();
  } else {
    write_prompt(console, import_question);
    if (is_letter_key(console.wait_key(), 'Y')) import_chosen_file(machine, started_on);
  }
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
  if (common::take_data_directory(machine)) ask_and_import(machine);
  platform::blank_row(console, common::command_row);
  write_prompt(console, command_prompt);
  console.show_cursor(true);
  machine.programs.start_in_place(common::main_program);
  return 0;
}

}  // namespace dbimport
