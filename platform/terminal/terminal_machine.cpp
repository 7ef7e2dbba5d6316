#include "platform/terminal/terminal_machine.hpp"

// Placeholder until the terminal backend lands: refuses to run.
#include <cstdio>

namespace platform {

int run_on_terminal(MainProcedure) {
  std::fputs("terminal backend not built yet\n", stderr);
  return 1;
}

}  // namespace platform
