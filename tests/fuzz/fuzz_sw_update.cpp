// The conversion of SW_UPD.DBF from arbitrary update-file bytes and an arbitrary
// configuration record: it ends, it writes only SWDB.DAT (of whole 121-byte records) and
// removes only INDX.DAT, and a file of the wrong header length leaves the old database.
#include "dbimport/sw_update_conversion.hpp"
#include "tests/fuzz/update_fuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzDirectory directory;
  fuzz::UpdateInput input = fuzz::split_update_input(fuzz::Input(data, size));
  directory.reset();
  fuzz::lay_out_data_set(directory, input, dbimport::sw_update_file);
  platform::VirtualConsole console;
  platform::VirtualPrograms programs(console);
  platform::Machine machine{console, directory.disk(), programs};
  bool rebuilt = dbimport::convert_sw_update(machine, common::decode_config(input.config));
  fuzz::check_after_import(directory, input, dbimport::sw_update_file, rebuilt);
  return 0;
}
