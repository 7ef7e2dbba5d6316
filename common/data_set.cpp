#include "common/data_set.hpp"

#include <algorithm>
#include <vector>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/fixed_text.hpp"
#include "common/swap_intent.hpp"
#include "platform/text.hpp"

namespace common {

bool is_set_name(std::string_view name) {
  std::string set_name = trim_blanks(name);
  if (set_name.empty()) return true;
  return set_name.size() <= 4 && set_name.find('.') == std::string::npos &&
         platform::is_dos_name(set_name + std::string(broadcast_file_name));
}

std::optional<SetKind> kind_of_set(std::string_view name) {
  std::string upper = platform::upper_case(name);
  if (upper.starts_with(krv_set_name)) return SetKind::krv;
  if (upper.starts_with(wv_set_name)) return SetKind::wv;
  return std::nullopt;
}

bool read_set_name_record(platform::Disk& disk, std::string& record) {
  platform::RecordFile file = disk.open_record(set_name_file, set_name_record_length);
  // A failed open keeps its own reason as the last disk error.
  if (!file.is_open()) return false;
  std::vector<std::uint8_t> bytes;
  if (!file.read(1, bytes)) return false;
  record.assign(bytes.begin(), bytes.end());
  std::replace(record.begin(), record.end(), '\0', ' ');
  return true;
}

std::string read_set_name(platform::Disk& disk) {
  std::string record;
  if (!read_set_name_record(disk, record)) return "";
  return trim_blanks(record);
}

bool write_set_name(platform::Disk& disk, std::string_view name) {
  platform::RecordFile file = disk.open_record(set_name_file, set_name_record_length);
  // A failed open keeps its own reason as the last disk error.
  if (!file.is_open()) return false;
  std::string record = fixed_text(name, set_name_record_length);
  // On the disk before the swap's next step: a power cut must not keep the renames that
  // follow and lose the name.
  return file.write(1, std::vector<std::uint8_t>(record.begin(), record.end())) && file.sync();
}

namespace {

// Every file of the set `name` paired with the same file of the set in use.
std::vector<PlannedRename> set_files_paired(std::string_view name, bool stored_first) {
  if (!is_set_name(name)) return {};
  std::string prefix = trim_blanks(name);
  std::vector<PlannedRename> renames;
  for (std::string_view file : data_set_files) {
    std::string stored = prefix + std::string(file);
    if (stored_first) {
      renames.push_back({stored, std::string(file)});
    } else {
      renames.push_back({std::string(file), stored});
    }
  }
  return renames;
}

}  // namespace

std::vector<PlannedRename> store_renames(std::string_view name) {
  return set_files_paired(name, false);
}

std::vector<PlannedRename> bring_renames(std::string_view name) {
  return set_files_paired(name, true);
}

std::optional<std::string> file_in_the_way(const platform::Disk& disk, std::string_view name) {
  std::string prefix = trim_blanks(name);
  for (std::string_view file : data_set_files) {
    std::string name_of_file = platform::upper_case(prefix + std::string(file));
    if (disk.exists(name_of_file)) return name_of_file;
  }
  return std::nullopt;
}

namespace {

constexpr std::string_view creation_heading = "new set ";

// The record of a set being made: its name, on one line.
std::optional<std::string> decode_creation(std::string_view text) {
  if (!text.starts_with(creation_heading) || !text.ends_with('\n')) return std::nullopt;
  std::string name(text.substr(creation_heading.size(), text.size() - creation_heading.size() - 1));
  if (name.empty() || !is_set_name(name) || trim_blanks(name) != name) return std::nullopt;
  return name;
}

// Removes every file of the set that is there; false when one stays or cannot be looked up.
bool remove_set_files(platform::Disk& disk, const std::string& prefix) {
  for (std::string_view file : data_set_files) {
    platform::Presence there = disk.presence(prefix + std::string(file));
    if (there == platform::Presence::unknown) return false;
    if (there == platform::Presence::present && !disk.remove(prefix + std::string(file))) {
      return false;
    }
  }
  return true;
}

// Makes the four files, the configuration copy synced. False at the first that fails.
bool make_set_files(platform::Disk& disk, const std::string& prefix) {
  if (!disk.open_record(prefix + std::string(broadcast_file_name), broadcast_record_length)
           .is_open()) {
    return false;
  }
  platform::RecordFile config_in_use = disk.open_record(config_file_name, config_copy_length);
  platform::RecordFile config_copy =
      disk.open_record(prefix + std::string(config_file_name), config_copy_length);
  if (!config_copy.is_open()) return false;
  std::vector<std::uint8_t> block;
  // The copy is on the disk before the swap brings it into use.
  if (config_in_use.read(1, block) && !(config_copy.write(1, block) && config_copy.sync())) {
    return false;
  }
  return disk.open_record(prefix + std::string(flag_file_name), index_record_length).is_open() &&
         disk.open_record(prefix + std::string(index_file_name), index_record_length).is_open();
}

}  // namespace

bool create_data_set(platform::Disk& disk, std::string_view name) {
  std::string prefix = trim_blanks(name);
  if (prefix.empty() || !is_set_name(prefix) || file_in_the_way(disk, prefix)) return false;
  // The record stands, synced, while the files are made and until the swap has brought
  // them into use: a kill or a power cut meanwhile leaves it, and the next start removes
  // what was made.
  if (!disk.write_work_file(set_creation_file, std::string(creation_heading) + prefix + "\n")) {
    return false;
  }
  if (make_set_files(disk, prefix)) return true;
  std::string reason = disk.last_error();
  finish_set_creation(disk);
  disk.note_failure(reason);
  return false;
}

bool finish_set_creation(platform::Disk& disk) {
  platform::WorkFileText text = disk.read_work_file(set_creation_file);
  if (text.presence == platform::Presence::absent) return true;
  if (text.presence == platform::Presence::unknown) return false;
  // A swap under way may still need the files: it is finished or undone first.
  platform::Presence swapping = disk.read_work_file(swap_intent_file).presence;
  if (swapping == platform::Presence::unknown) return false;
  if (swapping == platform::Presence::present) return true;
  // A torn record was written before any file was made.
  std::optional<std::string> name = decode_creation(text.text);
  if (name && !remove_set_files(disk, *name)) return false;
  return disk.remove_work_file(set_creation_file);
}

}  // namespace common
