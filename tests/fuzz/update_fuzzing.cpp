/*
 * Prepares the directory for a conversion of an update file and checks it afterwards. The fixed
 * contents below are both written before the run and compared after it, so the two functions must
 * keep using the same constants. A target splits its input, lays out the files in a freshly reset
 * directory, runs the conversion and passes its result to the check, which then knows whether the
 * old database had to survive.
 */
#include "tests/fuzz/update_fuzzing.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/broadcast_record.hpp"

namespace fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testing_support::bytes_of;

// Each file gets its own filling, so one copied over another shows up in the comparison.
const Bytes old_database = bytes_of(std::string(2 * common::broadcast_record_length, 'o'));
const Bytes old_index = bytes_of("old index");
const Bytes stored_database = bytes_of(std::string(common::broadcast_record_length, 's'));
const Bytes stored_config = bytes_of(std::string(common::config_copy_length, 'k'));

}  // namespace

// An input of 300 bytes gives 161 for the configuration and 139 for the update; one of 100 bytes
// all goes to the configuration.
UpdateInput split_update_input(Input input) {
  std::size_t config_size = std::min<std::size_t>(input.size(), common::config_record_length);
  return {input.first(config_size), input.subspan(config_size)};
}

void lay_out_data_set(const FuzzDirectory& directory, const UpdateInput& input,
                      std::string_view update_name) {
  directory.write_file("COM.DAT", input.config);
  directory.write_file(update_name, input.update);
  directory.write_file("SWDB.DAT", old_database);
  directory.write_file("INDX.DAT", old_index);
  directory.write_file("KRVSWDB.DAT", stored_database);
  directory.write_file("KRVCOM.DAT", stored_config);
}

void check_after_import(const FuzzDirectory& directory, const UpdateInput& input,
                        std::string_view update_name, bool rebuilt) {
  FUZZ_CHECK(directory.nothing_outside_root());
  std::vector<std::string> expected = {"COM.DAT", "KRVCOM.DAT", "KRVSWDB.DAT", "SWDB.DAT",
                                       std::string(update_name)};
  // A rebuilt database must have lost its old index, so a leftover INDX.DAT fails the comparison
  // of names.
  if (!rebuilt) expected.push_back("INDX.DAT");
  std::sort(expected.begin(), expected.end());
  FUZZ_CHECK(directory.entries() == expected);
  FUZZ_CHECK(directory.read_file("COM.DAT") == Bytes(input.config.begin(), input.config.end()));
  FUZZ_CHECK(directory.read_file(update_name) == Bytes(input.update.begin(), input.update.end()));
  FUZZ_CHECK(directory.read_file("KRVSWDB.DAT") == stored_database);
  FUZZ_CHECK(directory.read_file("KRVCOM.DAT") == stored_config);
  Bytes database = directory.read_file("SWDB.DAT");
  FUZZ_CHECK(database.size() % common::broadcast_record_length == 0);
  if (!rebuilt) {
    FUZZ_CHECK(database == old_database);
    FUZZ_CHECK(directory.read_file("INDX.DAT") == old_index);
  }
}

}  // namespace fuzz
