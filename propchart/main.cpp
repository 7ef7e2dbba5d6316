#include <string_view>
#include <vector>

#include "platform/terminal/terminal_machine.hpp"
#include "propchart/chart_export.hpp"
#include "propchart/propagation_menu.hpp"

// With options, propchart exports a chart and needs no terminal; without, it runs on it.
int main(int argc, char** argv) {
  if (argc > 1) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return propchart::run_chart_export(arguments);
  }
  return platform::run_on_terminal(propchart::run_propchart);
}
