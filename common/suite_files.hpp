#pragma once
// The names of the files that the suite keeps in its data directory, for the programs that
// write files of other kinds (exports, update files): those never take such a name.

#include <string_view>

namespace common {

// True when the last part of `path`, compared without case, names a file of the suite: a
// record file (FILENAME.DAT, COM.DAT, SWDB.DAT, FLAG.DAT, INDX.DAT, TEMP.DAT), a file of a
// stored set (a set name in front of a set's file, "KRVCOM.DAT"), or a work file beside
// them ("SWDB.DAT.new", "SET-SWAP.intent"). A file written under such a name would replace
// the suite's data, or stand beside it as a case twin that every program refuses.
bool is_suite_file_name(std::string_view path);

}  // namespace common
