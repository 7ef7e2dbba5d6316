#include "common/data_set.hpp"

#include <algorithm>
#include <vector>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/fixed_text.hpp"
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
  std::string record = fixed_text(name, set_name_record_length);
  return file.write(1, std::vector<std::uint8_t>(record.begin(), record.end()));
}

int store_data_set(platform::Disk& disk, std::string_view name) {
  if (!is_set_name(name)) return 0;
  std::string prefix = trim_blanks(name);
  int done = 0;
  for (std::string_view file : data_set_files) {
    if (disk.rename(file, prefix + std::string(file))) ++done;
  }
  return done;
}

int bring_data_set_into_use(platform::Disk& disk, std::string_view name) {
  if (!is_set_name(name)) return 0;
  std::string prefix = trim_blanks(name);
  int done = 0;
  for (std::string_view file : data_set_files) {
    if (disk.rename(prefix + std::string(file), file)) ++done;
  }
  return done;
}

bool create_data_set(platform::Disk& disk, std::string_view name) {
  std::string prefix = trim_blanks(name);
  if (prefix.empty() || !is_set_name(prefix)) return false;
  disk.open_record(prefix + std::string(broadcast_file_name), broadcast_record_length);
  platform::RecordFile config_in_use = disk.open_record(config_file_name, config_copy_length);
  platform::RecordFile config_copy =
      disk.open_record(prefix + std::string(config_file_name), config_copy_length);
  std::vector<std::uint8_t> block;
  if (config_in_use.read(1, block)) config_copy.write(1, block);
  disk.open_record(prefix + std::string(flag_file_name), index_record_length);
  disk.open_record(prefix + std::string(index_file_name), index_record_length);
  return true;
}

}  // namespace common
