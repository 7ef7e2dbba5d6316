/*
 * Reads the command line first and lets the result choose how the run goes on: it ends with a
 * status already decided there, writes a chart export when options were given, or runs the
 * interactive program on a terminal. The export receives the same program description that the
 * command line was read with.
 */
#include "platform/terminal_machine.hpp"
#include "propchart/chart_export.hpp"
#include "propchart/propagation_menu.hpp"

namespace {

constexpr platform::EnvironmentSetting chart_setting[] = {
    {"SUITE_CHART", "sixel, kitty, braille, blocks or ascii: the chart's drawing"},
};

constexpr platform::ProgramDescription program{
    "propchart",
    "Shows the receiver's last status and a propagation menu of sixteen world\n"
    "regions, and charts the maximum usable frequency of a path over the day.\n"
    "Reads TEMP.DAT and COM.DAT of the current directory (a missing one is created\n"
    "empty), writes nothing else, and ends by starting WV. With --region or\n"
    "--transmitter it needs no terminal: it writes that chart's numbers (--csv, the\n"
    "default, to standard output) and picture (--png) and ends.",
    propchart::chart_export_options, chart_setting};

}  // namespace

int main(int argc, char** argv) {
  platform::CommandLine command_line = platform::read_command_line(program, argc, argv);
  // Tests whether a status is present, not its value, so a status of 0 ends the run too.
  if (command_line.exit_status) return *command_line.exit_status;
  if (!command_line.options.empty()) {
    return propchart::run_chart_export(program, command_line.options);
  }
  return platform::run_on_terminal(propchart::run_propchart);
}
