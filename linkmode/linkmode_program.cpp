#include "linkmode/linkmode_program.hpp"

namespace linkmode {

// Placeholder until the program is built.
int run_linkmode(platform::Machine&) { return 0; }

}  // namespace linkmode
