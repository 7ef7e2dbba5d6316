/*
 * Turns the handed settings or receiver.conf, together with the options, into a running
 * ReceiverMonitor. Any fault ends the start before the environment is changed or a monitor made.
 */
#include "wv/receiver_startup.hpp"

#include <cstdlib>
#include <iostream>

#include "wv/receiver_hamlib.hpp"
#include "wv/receiver_settings.hpp"

namespace wv {

std::vector<std::string> receiver_arguments(int argc, char** argv) {
  // This also covers an argc of 0, where argc - 1 would wrap to a huge size.
  if (argc <= 1) return {};
  return long_receiver_options({argv + 1, static_cast<std::size_t>(argc - 1)});
}

std::optional<int> start_receiver(const platform::ProgramDescription& program,
                                  const platform::GivenOptions& options,
                                  std::unique_ptr<ReceiverMonitor>& monitor) {
  ReceiverSettings settings;
  std::string error;
  // Tested against nullptr, not for emptiness: a WV without a link hands on an empty text, and its
  // successor must not fall back to receiver.conf.
  const char* handed = std::getenv(handed_settings_variable);
  std::filesystem::path conf =
      receiver_conf_path(std::getenv(config_home_variable), std::getenv("HOME"));
  bool read = handed != nullptr ? parse_receiver_conf(handed, settings, error) &&
                                      apply_receiver_options(options, settings, error)
                                : read_receiver_settings(conf, options, settings, error);
  if (!read) return platform::report_usage_fault(program, error, std::cerr);
  std::optional<int> model = model_to_open(settings);
  // Reached with, say, /dev/ttyUSB0 and no model; a network address would have given one.
  if (!model && settings.rig_file && !settings.no_rig)
    return platform::report_usage_fault(program, "a receiver's device needs its --rig-model",
                                        std::cerr);
  // propchart, dbimport and dbselect start WV again without options: it finds the link
  // it ran with in its environment.
  setenv(handed_settings_variable, receiver_settings_text(settings).c_str(), 1);
  if (model) {
    monitor = std::make_unique<ReceiverMonitor>(std::make_unique<HamlibReceiver>(
        HamlibSettings{*model, settings.rig_file, settings.serial_speed}));
  }
  return std::nullopt;
}

}  // namespace wv
