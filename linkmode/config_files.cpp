/*
 * Moves linkmode's settings between memory and disk. save_settings is the outer step: it writes
 * COM.DAT, then has copy_to_stored_sets read, patch and rewrite the configuration file of one
 * stored set after another. A step that fails puts its message into `failure` and returns false,
 * which the callers pass on without going further. The reason in the message comes from the object
 * that failed, either the record file or the disk.
 */
#include "linkmode/config_files.hpp"

#include <optional>
#include <vector>

#include "common/data_directory.hpp"
#include "common/data_set.hpp"

namespace linkmode {

std::string disk_failure(std::string_view action, std::string_view file, std::string_view reason) {
  return "cannot " + std::string(action) + " " + std::string(file) + " (" + std::string(reason) +
         ")";
}

bool read_config(const platform::RecordFile& file, std::string_view name,
                 common::ConfigRecord& record, std::string& failure) {
  if (common::read_config(file, record)) return true;
  failure = disk_failure("read", name, file.last_error());
  return false;
}

// Writes record 1 only, so a file longer than the record, such as one of 181 bytes, keeps what
// lies behind it.
bool write_config(platform::RecordFile& file, std::string_view name,
                  const common::ConfigRecord& record, std::string& failure) {
  // Synced: a save that was reported done survives a power cut.
  if (!file.write(1, common::encode_config(record)) || !file.sync()) {
    failure = disk_failure("write", name, file.last_error());
    return false;
  }
  return true;
}

bool take_kind_of_set_in_use(platform::Disk& disk, common::ConfigRecord& record,
                             std::string& failure) {
  std::string set_name;
  if (!common::read_set_name_record(disk, set_name)) {
    failure = disk_failure("read", common::set_name_file, disk.last_error());
    return false;
  }
  // A name of no kind is no failure: "ABC " leaves the value already in the record, while "KRV "
  // sets 1.
  if (std::optional<common::SetKind> kind = common::kind_of_set(set_name)) {
    record.set_kind = common::set_kind_field(*kind);
  }
  return true;
}

namespace {

// The stored record is read first because only the shared fields are replaced; the set's own
// fields have to be written back as they were.
bool update_stored_config(platform::Disk& disk, const std::string& name,
                          const common::ConfigRecord& in_use, std::string& failure) {
  platform::RecordFile file = disk.open_record(name, common::config_record_length);
  if (!file.is_open()) {
    failure = disk_failure("open", name, disk.last_error());
    return false;
  }
  common::ConfigRecord stored;
  if (!read_config(file, name, stored, failure)) return false;
  common::copy_shared_fields(in_use, stored);
  // The file's own name decides the kind, whatever the set in use has: KRVCOM.DAT gets 1. Unlike
  // take_kind_of_set_in_use, a name of no kind does not keep the old value.
  std::optional<common::SetKind> kind = common::kind_of_set(name);
  stored.set_kind = kind ? common::set_kind_field(*kind) : common::no_set_kind;
  return write_config(file, name, stored, failure);
}

}  // namespace

bool copy_to_stored_sets(platform::Disk& disk, const common::ConfigRecord& in_use,
                         std::string& failure) {
  for (const std::string& name : disk.list_dat()) {
    // COM.DAT itself is the source and is passed over. The text may stand anywhere in the name, so
    // KRVCOM.DAT is taken, but KRVSWDB.DAT and COMX.DAT are not.
    if (name == common::config_file_name ||
        name.find(common::config_file_name) == std::string::npos)
      continue;
    // Sets listed before the failing one already have the new settings; those after it keep the
    // old.
    if (!update_stored_config(disk, name, in_use, failure)) return false;
  }
  return true;
}

bool save_settings(platform::Disk& disk, platform::RecordFile& config_file,
                   const common::ConfigRecord& record, std::string& failure) {
  if (!disk.write_work_file(common::settings_copy_file, "settings copy\n")) {
    failure = disk_failure("write", common::settings_copy_file, disk.last_error());
    return false;
  }
  // A write of COM.DAT that fails changes nothing: no copy is unequal yet.
  if (!write_config(config_file, common::config_file_name, record, failure)) {
    disk.remove_work_file(common::settings_copy_file);
    return false;
  }
  // Returning here leaves the settings_copy_file in place, since some sets may still differ from
  // COM.DAT. A later complete run copies to every set again and removes it.
  if (!copy_to_stored_sets(disk, record, failure)) return false;
  // A leftover file would report an unfinished copy at the next start, so failing to remove it
  // counts as a failure although all copies are written.
  if (!disk.remove_work_file(common::settings_copy_file)) {
    failure = disk_failure("remove", common::settings_copy_file, disk.last_error());
    return false;
  }
  return true;
}

}  // namespace linkmode
