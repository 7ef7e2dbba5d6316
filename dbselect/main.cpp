#include "dbselect/dbselect_program.hpp"
#include "platform/terminal/terminal_machine.hpp"

int main() { return platform::run_on_terminal(dbselect::run_dbselect); }
