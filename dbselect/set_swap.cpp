#include "dbselect/set_swap.hpp"

#include "common/data_set.hpp"
#include "platform/text.hpp"

namespace dbselect {

std::string read_current_name(platform::Disk& disk) {
  std::string name = platform::upper_case(common::read_set_name(disk));
  return common::is_set_name(name) ? name : "";
}

bool is_choosable(const std::string& chosen_name) {
  return !chosen_name.empty() && common::is_set_name(chosen_name);
}

void swap_data_sets(platform::Disk& disk, std::string current_name,
                    const std::string& chosen_name) {
  if (!is_choosable(chosen_name)) return;
  if (current_name.empty()) current_name = unnamed_set;
  // The name goes first: a FILENAME.DAT that cannot be written would leave the chosen set
  // in use under the old set's name, so then no file is moved.
  if (!common::write_set_name(disk, chosen_name)) return;
  if (current_name != chosen_name) common::store_data_set(disk, current_name);
  common::bring_data_set_into_use(disk, chosen_name);
}

}  // namespace dbselect
