#include "platform/terminal/terminal_machine.hpp"
#include "wv/wv_menu.hpp"

int main() { return platform::run_on_terminal(wv::run_wv, platform::LookFirstIn::own_directory); }
