// A part of propchart/ that includes a header of the test backend. It never builds: the
// layering test builds it only to see the compiler refuse the include.
#include "platform/console.hpp"
#include "platform/virtual/virtual_console.hpp"
