#pragma once
// linkmode's file work: the configuration record in use, the kind of the set in use, and
// the copy of the shared fields into the configuration file of every stored set. linkmode
// skips no failed step: each operation returns false with a message for the user.

#include <string>
#include <string_view>

#include "common/config_record.hpp"
#include "platform/disk.hpp"

namespace linkmode {

// "cannot ACTION FILE (REASON)", with the platform's reason.
std::string disk_failure(std::string_view action, std::string_view file, std::string_view reason);

bool read_config(const platform::RecordFile& file, std::string_view name,
                 common::ConfigRecord& record, std::string& failure);
bool write_config(platform::RecordFile& file, std::string_view name,
                  const common::ConfigRecord& record, std::string& failure);

// Sets `set_kind` from the name in FILENAME.DAT; a name of another kind keeps the value.
bool take_kind_of_set_in_use(platform::Disk& disk, common::ConfigRecord& record,
                             std::string& failure);

// Every *.DAT name other than COM.DAT that contains "COM.DAT" gets the shared fields of
// `in_use` and the set_kind of its own name (0 for a name of no kind).
bool copy_to_stored_sets(platform::Disk& disk, const common::ConfigRecord& in_use,
                         std::string& failure);

// Writes the record into COM.DAT and copies it to every stored set, under the record
// common::settings_copy_file: it stands from before the first write until the last copy is
// on the disk, so that a run interrupted between the files is told at the next start.
bool save_settings(platform::Disk& disk, platform::RecordFile& config_file,
                   const common::ConfigRecord& record, std::string& failure);

}  // namespace linkmode
