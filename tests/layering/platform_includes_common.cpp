// A part of platform/ that includes a header of common/. It never builds: the layering
// test builds it only to see the compiler refuse the include.
#include "common/config_record.hpp"
#include "platform/disk.hpp"
