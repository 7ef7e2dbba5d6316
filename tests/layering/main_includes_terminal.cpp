// A program's main(), which links the terminal backend, including one of its headers. It
// never builds: the layering test builds it only to see the compiler refuse the include.
#include "platform/terminal_machine.hpp"
#include "platform/terminal/terminal_device.hpp"
