#pragma once
// dbimport: asks on row 9 which update file to import, rebuilds the broadcast database
// from it and starts WV again.

#include "platform/machine.hpp"

namespace dbimport {

// The program's main procedure.
int run_dbimport(platform::Machine& machine);

// True when the WV data set may be brought into use in place of the set in use: that set
// is the KRV data set (set_kind 1) and no stored KRV file would be in the way.
bool may_swap_in_wv_set(const platform::Disk& disk, int set_kind);

}  // namespace dbimport
