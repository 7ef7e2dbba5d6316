#pragma once
// WV's start with a receiver: the settings of receiver.conf and of the command line
// become the link, running on its own thread, before the terminal is taken over.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/command_line.hpp"
#include "wv/receiver_monitor.hpp"

namespace wv {

// The arguments after the program's name, with rigctl's short options in their long form.
std::vector<std::string> receiver_arguments(int argc, char** argv);

// The environment variable in which WV hands its receiver settings to the WV that the
// programs start again: set, it stands in for receiver.conf.
constexpr const char* handed_settings_variable = "SUITE_RECEIVER";

// Reads the settings (the handed ones, else receiver.conf, then the options) and, when they
// name a receiver, starts its link into `monitor` (which stays empty without one); the
// settings are handed on in the environment. Gives the status to end with at once after a
// wrong setting, reported on standard error; nullopt when WV is to run.
std::optional<int> start_receiver(const platform::ProgramDescription& program,
                                  const platform::GivenOptions& options,
                                  std::unique_ptr<ReceiverMonitor>& monitor);

}  // namespace wv
