#include "propchart/propagation_menu.hpp"

namespace propchart {

int run_propchart(platform::Machine&) { return 0; }

}  // namespace propchart
