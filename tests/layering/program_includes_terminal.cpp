// A part of dbimport/ that includes a header of the terminal backend. It never builds: the
// layering test builds it only to see the compiler refuse the include.
#include "platform/console.hpp"
#include "platform/terminal/terminal_console.hpp"
