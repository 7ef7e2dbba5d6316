// Every shared file read from the disk as the programs read it, from arbitrary and short
// files: a record reads as the file's bytes at its place, zero bytes where the file ends
// early, and decodes as those bytes do. The file itself is never changed by reading.
#include <algorithm>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/data_set.hpp"
#include "common/receiver_state_record.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

struct SharedFile {
  const char* name;
  int record_length;
};

constexpr SharedFile shared_files[] = {
    {"COM.DAT", common::config_record_length},
    {"KRVCOM.DAT", common::config_copy_length},
    {"TEMP.DAT", common::receiver_state_record_length},
    {"SWDB.DAT", common::broadcast_record_length},
    {"FILENAME.DAT", common::set_name_record_length},
    {"INDX.DAT", common::index_record_length},
};

std::vector<std::uint8_t> expected_record(fuzz::Input input, int record_length, int record) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(record_length), 0);
  std::size_t start = static_cast<std::size_t>((record - 1) * record_length);
  if (start < input.size()) {
    fuzz::Input held = input.subspan(start, std::min(bytes.size(), input.size() - start));
    std::copy(held.begin(), held.end(), bytes.begin());
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzDirectory directory;
  fuzz::Input input(data, size);
  directory.reset();
  std::vector<std::uint8_t> content(input.begin(), input.end());
  for (const SharedFile& shared : shared_files) directory.write_file(shared.name, input);

  for (const SharedFile& shared : shared_files) {
    platform::RecordFile file = directory.disk().open_record(shared.name, shared.record_length);
    FUZZ_CHECK(file.is_open());
    for (int record : {1, 2}) {
      std::vector<std::uint8_t> bytes;
      FUZZ_CHECK(file.read(record, bytes));
      FUZZ_CHECK(bytes == expected_record(input, shared.record_length, record));
    }
  }
  // Each decoder reads a short or long buffer as the record read from the file.
  FUZZ_CHECK(common::decode_config(input).bytes ==
             common::decode_config(expected_record(input, common::config_record_length, 1)).bytes);
  FUZZ_CHECK(
      common::decode_receiver_state(input).bytes ==
      common::decode_receiver_state(expected_record(input, common::receiver_state_record_length, 1))
          .bytes);
  FUZZ_CHECK(common::encode_broadcast(common::decode_broadcast(input)) ==
             common::encode_broadcast(common::decode_broadcast(
                 expected_record(input, common::broadcast_record_length, 1))));
  FUZZ_CHECK(common::read_set_name(directory.disk()).size() <= 4);
  for (const SharedFile& shared : shared_files)
    FUZZ_CHECK(directory.read_file(shared.name) == content);
  FUZZ_CHECK(directory.nothing_outside_root());
  return 0;
}
