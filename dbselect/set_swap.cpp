#include "dbselect/set_swap.hpp"

#include "common/data_set.hpp"
#include "common/fixed_text.hpp"
#include "common/swap_intent.hpp"
#include "platform/text.hpp"

namespace dbselect {

std::optional<std::string> read_current_name(platform::Disk& disk) {
  std::string record;
  if (!common::read_set_name_record(disk, record)) return std::nullopt;
  std::string name = platform::upper_case(common::trim_blanks(record));
  return common::is_set_name(name) ? name : "";
}

bool is_choosable(const std::string& chosen_name) {
  return !chosen_name.empty() && common::is_set_name(chosen_name);
}

common::SwapStep swap_data_sets(platform::Disk& disk, std::string current_name,
                                const std::string& chosen_name) {
  if (!is_choosable(chosen_name)) return common::SwapStep::done;
  std::optional<std::string> name_before = read_current_name(disk);
  if (!name_before) return common::SwapStep::failed;
  if (current_name.empty()) current_name = unnamed_set;
  std::vector<common::PlannedRename> renames;
  if (current_name != chosen_name) renames = common::store_renames(current_name);
  std::vector<common::PlannedRename> bring = common::bring_renames(chosen_name);
  renames.insert(renames.end(), bring.begin(), bring.end());
  std::optional<std::vector<common::PlannedRename>> planned = common::plan_renames(disk, renames);
  if (!planned) return common::SwapStep::failed;
  // The name goes first: a FILENAME.DAT that cannot be written would leave the chosen set
  // in use under the old set's name, so then no file is moved.
  return common::carry_out_swap(disk, {*name_before, chosen_name, *planned});
}

}  // namespace dbselect
