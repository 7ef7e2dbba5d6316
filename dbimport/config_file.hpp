#pragma once
// Reading the configuration record that an import needs.

#include "common/config_record.hpp"
#include "platform/disk.hpp"

namespace dbimport {

// Record 1 of COM.DAT, which the open creates, empty, when it is missing. A record that
// cannot be read, or an empty file, reads as zero bytes.
common::ConfigRecord read_config_file(platform::Disk& disk);

}  // namespace dbimport
