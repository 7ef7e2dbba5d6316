#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/terminal/terminal_machine.hpp"
#include "wv/receiver_hamlib.hpp"
#include "wv/receiver_settings.hpp"
#include "wv/wv_menu.hpp"

namespace {

constexpr platform::EnvironmentSetting receiver_environment[] = {
    {"XDG_CONFIG_HOME", "holds shortwave-suite/receiver.conf (default ~/.config)"},
};

const platform::ProgramDescription program{
    "WV",
    "A stand-in for the main program WV: a menu that starts propchart, dbimport,\n"
    "dbselect and linkmode by the keys 1 to 4 in the current directory, and shows\n"
    "the broadcasts of SWDB.DAT on the air now (N); Q ends it.\n"
    "With a receiver (through Hamlib) it shows the receiver's state, leaves it in\n"
    "TEMP.DAT for propchart, and Enter on a broadcast on now tunes the receiver.\n"
    "A radio on a serial or USB line: WV -m MODEL -r /dev/ttyUSB0 -s 9600 (rigctl -l\n"
    "lists the models). Through rigctld: rigctld -m MODEL -r /dev/ttyUSB0 &, then\n"
    "WV -m 2 -r localhost:4532. The same settings may stand in receiver.conf:\n"
    "rig_model = N, rig_file = PATH, serial_speed = BAUD, one a line.",
    wv::receiver_options(), receiver_environment};

// The receiver link of this run, for the main procedure, which takes only the machine.
wv::ReceiverMonitor* receiver = nullptr;

int run_wv_with_receiver(platform::Machine& machine) { return wv::run_wv(machine, receiver); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words =
      wv::long_receiver_options({argv + (argc > 0 ? 1 : 0), argc > 1 ? argc - 1u : 0u});
  std::vector<const char*> arguments;
  for (const std::string& word : words) arguments.push_back(word.c_str());
  platform::CommandLine command_line =
      platform::read_command_line(program, arguments, std::cout, std::cerr);
  if (command_line.exit_status) return *command_line.exit_status;
  wv::ReceiverSettings settings;
  std::string error;
  if (!wv::read_receiver_settings(
          wv::receiver_conf_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
          command_line.options, settings, error))
    return platform::report_usage_fault(program, error, std::cerr);
  std::optional<int> model = wv::model_to_open(settings);
  if (!model && settings.rig_file && !settings.no_rig)
    return platform::report_usage_fault(program, "a receiver's device needs its --rig-model",
                                        std::cerr);
  std::unique_ptr<wv::ReceiverMonitor> monitor;
  if (model) {
    monitor = std::make_unique<wv::ReceiverMonitor>(std::make_unique<wv::HamlibReceiver>(
        wv::HamlibSettings{*model, settings.rig_file, settings.serial_speed}));
  }
  receiver = monitor.get();
  return platform::run_on_terminal(run_wv_with_receiver);
}
