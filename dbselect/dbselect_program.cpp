#include "dbselect/dbselect_program.hpp"

namespace dbselect {

// Placeholder until the program is built.
int run_dbselect(platform::Machine&) { return 0; }

}  // namespace dbselect
