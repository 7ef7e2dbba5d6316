// A part of platform/ (the layer both backends share) that includes a header of the test
// backend. It never builds: the layering test builds it only to see the compiler refuse
// the include.
#include "platform/disk.hpp"
#include "platform/virtual/virtual_console.hpp"
