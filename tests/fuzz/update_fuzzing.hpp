#pragma once
// What both dBASE conversion targets share: the input split into a configuration record
// (its first 161 bytes, fewer when it is short) and the update file (the rest), the files
// a data set directory holds before the import, and the checks after it.
#include <string_view>

#include "common/config_record.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace fuzz {

struct UpdateInput {
  Input config;
  Input update;
};

UpdateInput split_update_input(Input input);

// COM.DAT from the configuration bytes, the update file, an old database of whole records
// with its index, and the files of a stored set, which no import may touch.
void lay_out_data_set(const FuzzDirectory& directory, const UpdateInput& input,
                      std::string_view update_name);

// After an import: nothing beside ROOT, the names of the data set only, the update file,
// COM.DAT and the stored set as they were, and SWDB.DAT of whole 121-byte records (the
// old one, with its index, when `rebuilt` is false).
void check_after_import(const FuzzDirectory& directory, const UpdateInput& input,
                        std::string_view update_name, bool rebuilt);

}  // namespace fuzz
