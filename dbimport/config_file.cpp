/*
 * Fetches the first fixed-length record of the configuration file through the disk layer and
 * decodes its bytes.
 */
#include "dbimport/config_file.hpp"

#include <vector>

namespace dbimport {

common::ConfigRecord read_config_file(platform::Disk& disk) {
  platform::RecordFile file =
      disk.open_record(common::config_file_name, common::config_record_length);
  std::vector<std::uint8_t> bytes;
  file.read(1, bytes);
  return common::decode_config(bytes);
}

}  // namespace dbimport
