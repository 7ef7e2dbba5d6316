// The conversion of WV_UPD.DBF from arbitrary update-file bytes and an arbitrary (or
// short) COM.DAT: it ends, it writes only SWDB.DAT (of whole 121-byte records) and
// removes only INDX.DAT, a header the file cannot hold leaves the old database, and no two
// records it writes are the same.
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "common/broadcast_record.hpp"
#include "dbimport/wv_update_conversion.hpp"
#include "tests/fuzz/update_fuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzDirectory directory;
  fuzz::UpdateInput input = fuzz::split_update_input(fuzz::Input(data, size));
  directory.reset();
  fuzz::lay_out_data_set(directory, input, dbimport::wv_update_file);
  platform::VirtualConsole console;
  platform::VirtualPrograms programs(console);
  platform::Machine machine{console, directory.disk(), programs};
  bool rebuilt = dbimport::convert_wv_update(machine);
  fuzz::check_after_import(directory, input, dbimport::wv_update_file, rebuilt);
  if (!rebuilt) return 0;

  std::vector<std::uint8_t> database = directory.read_file("SWDB.DAT");
  using Record = std::array<std::uint8_t, common::broadcast_record_length>;
  std::set<Record> records;
  for (std::size_t at = 0; at < database.size(); at += common::broadcast_record_length) {
    Record record;
    std::copy_n(database.begin() + static_cast<std::ptrdiff_t>(at), record.size(), record.begin());
    FUZZ_CHECK(records.insert(record).second);
  }
  return 0;
}
