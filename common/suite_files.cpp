/*
 * Decides by the name alone, without looking at the disk, whether a path would collide with a file
 * of the suite: the last part is put in upper case, a replacement or note suffix is taken off, and
 * the rest is compared.
 */
#include "common/suite_files.hpp"

#include <filesystem>
#include <string>

#include "common/data_set.hpp"
#include "common/receiver_state_record.hpp"
#include "platform/disk.hpp"
#include "platform/text.hpp"

namespace common {
namespace {

constexpr std::string_view work_file_suffix = ".INTENT";

// The name without the suffix of a replacement or of its note.
std::string without_replacement_suffix(std::string name) {
  for (std::string_view suffix : {platform::replacement_suffix, platform::obsolete_note_suffix}) {
    std::string upper_suffix = platform::upper_case(suffix);
    if (name.ends_with(upper_suffix)) return name.substr(0, name.size() - upper_suffix.size());
  }
  return name;
}

bool is_set_file_name(const std::string& name) {
  for (std::string_view file : data_set_files) {
    // "KRVCOM.DAT" without "COM.DAT" leaves "KRV", which must itself be a valid set name; the
    // ending alone is not enough.
    if (name.ends_with(file) && is_set_name(name.substr(0, name.size() - file.size()))) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool is_suite_file_name(std::string_view path) {
  std::string name = platform::upper_case(std::filesystem::path(path).filename().string());
  if (name.ends_with(work_file_suffix)) return true;
  name = without_replacement_suffix(name);
  return name == set_name_file || name == receiver_state_file_name || is_set_file_name(name);
}

}  // namespace common
