#pragma once
// Today's date on this machine, as the programs read the system date.

#include <string>

namespace platform {

// "MM-DD-YYYY" in local time.
std::string local_date();

}  // namespace platform
