#pragma once
// The machine's date, as the programs show it.

#include <string>

namespace platform {

// Today's date on the local clock as "MM-DD-YYYY".
std::string local_date_today();

}  // namespace platform
