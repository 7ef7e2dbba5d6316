#include "dbimport/dbimport_program.hpp"
#include "platform/terminal/terminal_machine.hpp"

int main() { return platform::run_on_terminal(dbimport::run_dbimport); }
