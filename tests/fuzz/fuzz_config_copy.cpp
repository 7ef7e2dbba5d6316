// The configuration file of a new data set, made from an arbitrary COM.DAT: it is 181
// bytes, a copy of COM.DAT's first 181 bytes (zeros where COM.DAT is shorter), it reads
// as the same configuration record, COM.DAT stays as it was, and nothing but the four
// files of the new set appears.
#include <algorithm>
#include <array>

#include "common/config_record.hpp"
#include "common/data_set.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using Names = std::vector<std::string>;

std::vector<std::uint8_t> first_block(fuzz::Input input) {
  std::vector<std::uint8_t> block(common::config_copy_length, 0);
  std::copy_n(input.begin(), std::min(input.size(), block.size()), block.begin());
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzDirectory directory;
  directory.reset();
  fuzz::Input input(data, size);
  directory.write_file("COM.DAT", input);

  FUZZ_CHECK(common::create_data_set(directory.disk(), "KRV"));
  FUZZ_CHECK(directory.entries() == (Names{"COM.DAT", "KRVCOM.DAT", "KRVFLAG.DAT", "KRVINDX.DAT",
                                           "KRVSWDB.DAT", "SET-NEW.intent"}));
  FUZZ_CHECK(directory.nothing_outside_root());
  FUZZ_CHECK(directory.read_file("COM.DAT") ==
             std::vector<std::uint8_t>(input.begin(), input.end()));
  std::vector<std::uint8_t> copy = directory.read_file("KRVCOM.DAT");
  FUZZ_CHECK(copy == first_block(input));
  for (const char* empty : {"KRVSWDB.DAT", "KRVFLAG.DAT", "KRVINDX.DAT"}) {
    FUZZ_CHECK(directory.read_file(empty).empty());
  }

  platform::RecordFile file =
      directory.disk().open_record("KRVCOM.DAT", common::config_record_length);
  std::vector<std::uint8_t> record;
  FUZZ_CHECK(file.read(1, record));
  FUZZ_CHECK(common::decode_config(record).bytes == common::decode_config(input).bytes);
  return 0;
}
