#include "platform/terminal/terminal_machine.hpp"
#include "propchart/propagation_menu.hpp"

int main() { return platform::run_on_terminal(propchart::run_propchart); }
