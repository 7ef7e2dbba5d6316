#include "dbimport/dbimport_program.hpp"

namespace dbimport {

// Placeholder until the program is built.
int run_dbimport(platform::Machine&) { return 0; }

}  // namespace dbimport
